#pragma once

#include <QFont>

// A font equal to `font` that shares nothing with it, so that another
// thread may lay text out with it while `font` is in use: Qt caches what it
// resolved for a font inside the font, shared by all its copies.
QFont UnsharedFont(const QFont& font);
