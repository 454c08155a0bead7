#pragma once

#include <cstdint>

namespace kelvor::quick {

// A UTF-16 code unit with letter case folded over all scripts and full-width
// ASCII read as ASCII, from a table made once: a keystroke folds every
// character it compares.
char16_t foldUnit(char16_t c);

// How a character takes part in names: letters split into lower and upper
// case for camelCase humps; every Han character is a word of its own.
enum class UnitClass : uint8_t { Separator, Lower, Upper, Digit, Han };
UnitClass classOf(char16_t c);

inline bool isIdentifierUnit(char16_t c) { return c == u'_' || classOf(c) != UnitClass::Separator; }

// A folded unit's own bit of a letter mask: a–z, any digit, or one of five
// buckets for every other character that may be part of a name; separators
// have none.
inline uint32_t ownLetterBit(char16_t folded)
{
    if (folded >= u'a' && folded <= u'z') return 1u << (folded - u'a');
    if (folded >= u'0' && folded <= u'9') return 1u << 26;
    if (classOf(folded) != UnitClass::Separator) return 1u << (27 + folded % 5);
    return 0;
}

}  // namespace kelvor::quick

namespace kelvor::quick {
// The same tables for loops over many titles.
const char16_t* foldTable();
const UnitClass* classTable();
inline bool isIdentifierUnit(char16_t c, const UnitClass* classes)
{
    return c == u'_' || classes[c] != UnitClass::Separator;
}
}  // namespace kelvor::quick
