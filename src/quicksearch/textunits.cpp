/*
 * Builds two shared tables on first use, each indexed by every UTF-16 code unit: one holds its
 * folded form and one its class. foldUnit, classOf and the pointer accessors all read the same
 * single instance.
 */
#include "textunits.h"

#include "pinyin.h"

#include <QChar>

#include <array>

namespace kelvor::quick {

namespace {

struct UnitTables {
    std::array<char16_t, 0x10000> fold{};
    std::array<UnitClass, 0x10000> classes{};

    UnitTables()
    {
        for (uint32_t c = 0; c < 0x10000; ++c) {
            char16_t unit = char16_t(c);
            // Full-width forms U+FF01..U+FF5E drop by 0xFEE0 to ASCII before folding, so U+FF21
            // becomes 'A' and then folds to 'a'.
            if (unit >= 0xff01 && unit <= 0xff5e) unit = char16_t(unit - 0xfee0);
            const QChar qc(unit);
            // Surrogate halves are stored unchanged rather than folded.
            fold[c] = QChar::isSurrogate(unit) ? unit : qc.toCaseFolded().unicode();
            UnitClass cls = UnitClass::Separator;
            // Han is tested on the unit as given, while the other tests read the ASCII-mapped
            // unit, so full-width 'Ａ' counts as Upper. Surrogate halves count as Lower, so
            // characters outside the BMP stay inside names.
            if (isHan(char16_t(c))) cls = UnitClass::Han;
            else if (QChar::isSurrogate(unit)) cls = UnitClass::Lower;
            else if (qc.isDigit()) cls = UnitClass::Digit;
            else if (qc.isUpper()) cls = UnitClass::Upper;
            else if (qc.isLetterOrNumber() || qc.isMark()) cls = UnitClass::Lower;
            classes[c] = cls;
        }
    }
};

const UnitTables& tables()
{
    // A function-local static is built once, on the first call from any thread.
    static const UnitTables instance;
    return instance;
}

}  // namespace

char16_t foldUnit(char16_t c) { return tables().fold[c]; }
UnitClass classOf(char16_t c) { return tables().classes[c]; }

}  // namespace kelvor::quick

namespace kelvor::quick {
const char16_t* foldTable() { return tables().fold.data(); }
const UnitClass* classTable() { return tables().classes.data(); }
}  // namespace kelvor::quick
