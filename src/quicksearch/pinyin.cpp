/*
 * Learns, lazily and per UTF-16 unit, the pinyin syllable of each Han character it is shown, using
 * ICU's `Han-Latin; Latin-ASCII` transliteration. Tables indexed by the code unit hold the
 * syllable index, a bitmask of letters and the letters packed five bits each. A map kept beside
 * the transliterator ensures each distinct syllable is stored once.
 */
#include "pinyin.h"

#include "textunits.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <map>

namespace kelvor::quick {

struct PinyinTable::Transliteration {
    std::unique_ptr<icu::Transliterator> transliterator;
    std::map<std::string, uint16_t> known;  // syllable -> index, so each is stored once
};

PinyinTable::PinyinTable()
    : m_syllableOf(0x10000, kUnknown), m_syllables(1, Syllable{}), m_unitLetters(0x10000), m_packed(0x10000)
{
    const char16_t* fold = foldTable();
    for (uint32_t c = 0; c < 0x10000; ++c) m_unitLetters[c] = ownLetterBit(fold[c]);
}
PinyinTable::~PinyinTable() = default;
PinyinTable::PinyinTable(PinyinTable&&) noexcept = default;
PinyinTable& PinyinTable::operator=(PinyinTable&&) noexcept = default;

void PinyinTable::learn(QStringView text)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (!isHan(c) || m_syllableOf[c] != kUnknown) continue;
        // Marked before transliterating, so a character that yields no syllable is never tried
        // again.
        m_syllableOf[c] = 0;
        if (!m_transliteration) {
            m_transliteration = std::make_unique<Transliteration>();
            UErrorCode status = U_ZERO_ERROR;
            // The transliterator is created at the first Han character; if creation fails it stays
            // null, and every later character is only marked.
            m_transliteration->transliterator.reset(icu::Transliterator::createInstance(
                icu::UnicodeString::fromUTF8("Han-Latin; Latin-ASCII"), UTRANS_FORWARD, status));
            if (U_FAILURE(status)) m_transliteration->transliterator.reset();
        }
        if (!m_transliteration->transliterator) continue;
        icu::UnicodeString one(static_cast<UChar>(c));
        m_transliteration->transliterator->transliterate(one);
        std::string letters;
        for (int32_t i = 0; i < one.length(); ++i) {
            const UChar l = one.charAt(i);
            if (l >= u'a' && l <= u'z') letters.push_back(char(l));
            else if (l >= u'A' && l <= u'Z') letters.push_back(char(l - u'A' + u'a'));
        }
        // A syllable is at most six letters (`zhuang`); anything longer is no syllable.
        if (letters.empty() || letters.size() > kLongestSyllable) continue;
        auto known = m_transliteration->known.find(letters);
        if (known == m_transliteration->known.end()) {
            // Indices must stay below kUnknown, the marker of untried units.
            if (m_syllables.size() >= kUnknown) continue;  // more syllables than any language has
            known = m_transliteration->known.emplace(letters, uint16_t(m_syllables.size())).first;
            Syllable syllable{};
            letters.copy(syllable.letters, letters.size());
            syllable.length = uint8_t(letters.size());
            m_syllables.push_back(syllable);
        }
        m_syllableOf[c] = known->second;
        // A Han character folds to itself.
        for (const char letter : letters) m_unitLetters[c] |= 1u << (letter - 'a');
        // Letters are coded 1 to 26 in five bits each, the k-th at bit 5k: `ma` gives 13 + (1 <<
        // 5) = 45, and six letters fit in 30 bits.
        for (size_t k = 0; k < letters.size(); ++k) m_packed[c] |= uint32_t(letters[k] - 'a' + 1) << (5 * k);
    }
}

size_t PinyinTable::memoryBytes() const
{
    // Counts the per-unit tables and the syllable vector's capacity; the map and the
    // transliterator are not included.
    size_t bytes = m_syllableOf.size() * sizeof(uint16_t) + (m_unitLetters.size() + m_packed.size()) * sizeof(uint32_t);
    bytes += m_syllables.capacity() * sizeof(Syllable);
    return bytes;
}

}  // namespace kelvor::quick
