#pragma once

#include <QStringView>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::quick {

// Pinyin syllables of Han characters ("入" -> "ru"), learnt once per
// character while an index is built, so that a keystroke only looks them up.
class PinyinTable {
public:
    PinyinTable();
    ~PinyinTable();
    PinyinTable(PinyinTable&&) noexcept;
    PinyinTable& operator=(PinyinTable&&) noexcept;

    // Learns every Han character of `text` not seen before.
    void learn(QStringView text);
    // The syllable of `c` in lower-case ASCII letters; empty when none is known.
    std::string_view syllable(char16_t c) const
    {
        const uint16_t index = m_syllableOf[c];
        if (index == kUnknown) return {};
        const Syllable& s = m_syllables[index];
        return std::string_view(s.letters, s.length);
    }
    // The same syllable packed in one number for loops over many titles:
    // letter k (from 0) in bits 5k.., as 1 for `a` to 26 for `z`; 0 ends it.
    const uint32_t* packedSyllables() const { return m_packed.data(); }
    static char letterOf(uint32_t code) { return char('a' + code - 1); }

    // The letters a code unit stands for, as one bit each the way letterMask()
    // counts them: its own folded letter or digit, else a bucket for any other
    // character of a name, and a Han character's pinyin letters besides. A
    // loose match reads a title unit by unit and looks closer only at the
    // units that hold the letter it waits for.
    const uint32_t* unitLetterTable() const { return m_unitLetters.data(); }

    size_t memoryBytes() const;

private:
    static constexpr uint16_t kUnknown = 0xffff;
    static constexpr size_t kLongestSyllable = 6;
    // A syllable kept in place, so that reading one follows no pointer.
    struct Syllable {
        char letters[kLongestSyllable + 1];
        uint8_t length;
    };
    std::vector<uint16_t> m_syllableOf;   // one entry per UTF-16 code unit
    std::vector<Syllable> m_syllables;    // [0] is the empty syllable
    std::vector<uint32_t> m_unitLetters;  // one entry per UTF-16 code unit
    std::vector<uint32_t> m_packed;       // one entry per UTF-16 code unit
    struct Transliteration;
    std::unique_ptr<Transliteration> m_transliteration;  // only while learning
};

// Han ideographs of the basic plane, the ones that have a syllable.
inline bool isHan(char16_t c)
{
    return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff);
}

}  // namespace kelvor::quick
