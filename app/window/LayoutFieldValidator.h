#pragma once

#include <QValidator>
#include <cstdint>

// Lets a numeric layout field take only what the layout can compose: the
// integer forms the layout reads (decimal with a sign, or hexadecimal after
// "$", "x" or "0x"), between least and most. Text on its way to such a
// number (a sign, "0x", a length below least) may stand while typing; text
// that no further typing makes right is refused.
class LayoutFieldValidator : public QValidator {
public:
    LayoutFieldValidator(std::int32_t least, std::int32_t most, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    std::int32_t FLeast;
    std::int32_t FMost;
};
