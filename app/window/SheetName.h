#pragma once

#include <QString>
#include <string>

// A label sheet's name as the window shows it: the stored name with each
// vulgar fraction spelled as a decimal ("Letter 4×20 1¾×½ in" shows as
// "Letter 4×20 1.75×0.5 in"), since many fonts, CJK ones among them, have
// no fitting glyph for "¾" or "⅝". Layout files keep the stored name.
QString ShownSheetName(const std::string& stored);
