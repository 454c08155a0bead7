/*
 * Computes the masks and folded keys that quick search compares titles by, and assembles the index
 * from them. QuickIndexBuilder appends each title's text, end offset, two masks, rowid, folder and
 * centre to parallel arrays, so that entry i of every array describes title i. finish() turns
 * centre captions and folder names into the scope table, pads the text and moves the index out.
 * The builder expects addCentre and addFolder before the titles that use their numbers, then
 * addTitle in title order, with nameFolder at any point before finish().
 */
#include "quickindex.h"

#include "textunits.h"

#include <algorithm>
#include <limits>
#include <map>

namespace kelvor::quick {

// Bits 0–25 stand for a to z, bit 26 for any digit, and bits 27–31 for a bucket chosen by c % 5
// for any other non-separator unit; a Han unit also sets its pinyin letters. For example, "ab1"
// gives bits 0, 1 and 26, which is 0x4000003.
uint32_t letterMask(QStringView text, const PinyinTable& pinyin, bool folded)
{
    const char16_t* fold = foldTable();
    uint32_t mask = 0;
    for (const QChar qc : text) {
        // With `folded` set, the text is taken as already folded and the fold table is not applied
        // again.
        const char16_t c = folded ? qc.unicode() : fold[qc.unicode()];
        if (c >= u'a' && c <= u'z') {
            mask |= 1u << (c - u'a');
        } else if (c >= u'0' && c <= u'9') {
            mask |= 1u << 26;
        } else if (classOf(c) != UnitClass::Separator) {
            mask |= 1u << (27 + c % 5);
            for (const char letter : pinyin.syllable(c)) mask |= 1u << (letter - 'a');
        }
    }
    return mask;
}

// No pinyin letters are added here, so a title's literal mask holds only the bits that
// ownLetterBit gives its folded units.
uint32_t literalMask(QStringView text)
{
    const char16_t* fold = foldTable();
    uint32_t mask = 0;
    for (const QChar c : text) mask |= ownLetterBit(fold[c.unicode()]);
    return mask;
}

// Folding maps one unit to one unit, so the result has the input's length and its positions line
// up with the title's.
QString foldedText(QStringView text)
{
    const char16_t* fold = foldTable();
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = QChar(fold[text[i].unicode()]);
    return out;
}

// For a folded name "c++ primer", the keys are "c++ primer", "cpp primer", "c++" and "cpp". A
// one-word name repeats its keys and so yields at most two. Keys that contain ':' are dropped.
std::vector<QString> scopeKeys(const QString& name)
{
    const QString whole = foldedText(name.simplified());
    std::vector<QString> keys;
    auto add = [&keys](const QString& key) {
        if (!key.isEmpty() && !key.contains(QLatin1Char(':')) && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    };
    // simplified() has already collapsed runs of whitespace to single spaces, so section 0 is the
    // whole first word.
    const QString firstWord = whole.section(QLatin1Char(' '), 0, 0);
    for (const QString& key : {whole, firstWord}) {
        add(key);
        QString spelled = key;
        // "++" is replaced before "#" is spelled out, and the result is added only when it differs
        // from every key so far.
        spelled.replace(QLatin1String("++"), QLatin1String("pp")).replace(QLatin1String("#"), QLatin1String("sharp"));
        add(spelled);
    }
    return keys;
}

QString QuickIndex::folderName(uint16_t folder) const
{
    // Any out-of-range number gives an empty name, kNoFolder included.
    return folder < m_folders.size() ? m_folders[folder].name : QString();
}

const Scope* QuickIndex::scopeByKey(const QString& foldedKey) const
{
    // The binary search depends on m_scopes being sorted by key, which finish() ensures by filling
    // it from a std::map.
    const auto it = std::lower_bound(m_scopes.begin(), m_scopes.end(), foldedKey,
                                     [](const Scope& s, const QString& key) { return s.key < key; });
    return it != m_scopes.end() && it->key == foldedKey ? &*it : nullptr;
}

size_t QuickIndex::memoryBytes() const
{
    // An estimate built from capacities rather than sizes, counting each QString unit as two
    // bytes.
    size_t bytes = m_text.capacity() * sizeof(char16_t) + m_offsets.capacity() * sizeof(uint32_t) +
                   (m_masks.capacity() + m_literals.capacity() + m_rowids.capacity()) * sizeof(uint32_t) +
                   m_folderOf.capacity() * sizeof(uint16_t) + m_centreOf.capacity() + m_pinyin.memoryBytes();
    for (const FolderInfo& f : m_folders) bytes += sizeof(FolderInfo) + size_t(f.name.capacity()) * 2;
    for (const Scope& s : m_scopes)
        bytes += sizeof(Scope) + size_t(s.key.capacity() + s.label.capacity()) * 2 + s.folders.capacity() * 2;
    return bytes;
}

int QuickIndexBuilder::addCentre(const QString& table, const QString& caption)
{
    m_index.m_centres.push_back({table, caption});
    // The returned position is the centre's number; addTitle accepts numbers only up to 255, since
    // m_centreOf stores one byte per title.
    return int(m_index.m_centres.size()) - 1;
}

uint16_t QuickIndexBuilder::addFolder(int centre, const QString& name)
{
    // The last number stands for "no folder": a library with more top-level
    // folders shows the rest by their centre alone.
    if (m_index.m_folders.size() >= QuickIndex::kNoFolder) return QuickIndex::kNoFolder;
    m_index.m_folders.push_back({name.simplified(), centre});
    // Folder numbers are dense from 0, so they index m_folders directly.
    return uint16_t(m_index.m_folders.size() - 1);
}

void QuickIndexBuilder::nameFolder(uint16_t folder, const QString& name)
{
    // kNoFolder and unknown numbers are ignored.
    if (folder < m_index.m_folders.size()) m_index.m_folders[folder].name = name.simplified();
}

void QuickIndexBuilder::addTitle(int centre, uint16_t folder, int64_t rowid, QStringView title)
{
    // Titles whose rowid does not fit 32 bits, or whose centre does not fit a byte, are skipped
    // without notice.
    if (rowid < 0 || rowid > std::numeric_limits<uint32_t>::max() || centre < 0 || centre > 255) return;
    if (size_t(title.size()) + m_index.m_text.size() > std::numeric_limits<uint32_t>::max()) return;
    // The title's Han characters are learnt before letterMask runs, so their syllables already
    // count in its mask.
    m_index.m_pinyin.learn(title);
    m_index.m_text.insert(m_index.m_text.end(), reinterpret_cast<const char16_t*>(title.utf16()),
                          reinterpret_cast<const char16_t*>(title.utf16()) + title.size());
    // m_offsets starts as {0}, so each push stores the end of title i and the start of title i+1.
    // For example, "ab" then "xyz" give text "abxyz" and offsets 0, 2, 5.
    m_index.m_offsets.push_back(uint32_t(m_index.m_text.size()));
    m_index.m_masks.push_back(letterMask(title, m_index.m_pinyin));
    m_index.m_literals.push_back(literalMask(title));
    m_index.m_rowids.push_back(uint32_t(rowid));
    m_index.m_folderOf.push_back(folder);
    m_index.m_centreOf.push_back(uint8_t(centre));
}

QuickIndex QuickIndexBuilder::finish()
{
    QuickIndex& index = m_index;
    std::map<QString, Scope> scopes;
    // Centres are entered first so that the folder loop can see which keys already belong to a
    // centre. A centre whose key matches an earlier centre's overwrites it.
    for (int c = 0; c < int(index.m_centres.size()); ++c) {
        for (const QString& key : scopeKeys(index.m_centres[size_t(c)].caption)) {
            Scope& scope = scopes[key];
            scope.key = key;
            scope.centre = c;
            scope.label = index.m_centres[size_t(c)].caption;
        }
    }
    for (size_t f = 0; f < index.m_folders.size(); ++f) {
        const auto& folder = index.m_folders[f];
        for (const QString& key : scopeKeys(folder.name)) {
            Scope& scope = scopes[key];
            // A centre's own caption names the centre, not a folder that shares it.
            if (scope.centre >= 0) continue;
            scope.key = key;
            scope.folders.push_back(uint16_t(f));
            // One folder is labelled with its name and its centre's caption; a key shared by
            // several folders is labelled with their count.
            if (scope.folders.size() == 1)
                scope.label = folder.name + QStringLiteral(" — ") + index.m_centres[size_t(folder.centre)].caption;
            else
                scope.label = QStringLiteral("%1 个目录").arg(scope.folders.size());
        }
    }
    // std::map yields keys in QString order, which is the order scopeByKey searches by.
    for (auto& [key, scope] : scopes) index.m_scopes.push_back(std::move(scope));
    // Loops may read a few units past a title's end eight at a time.
    index.m_text.resize(index.m_text.size() + QuickIndex::kTextPadding);
    index.m_text.shrink_to_fit();
    index.m_offsets.shrink_to_fit();
    index.m_masks.shrink_to_fit();
    index.m_literals.shrink_to_fit();
    index.m_rowids.shrink_to_fit();
    index.m_folderOf.shrink_to_fit();
    index.m_centreOf.shrink_to_fit();
    QuickIndex done = std::move(m_index);
    // The builder starts over empty, with m_offsets back at {0}, and can be used again.
    m_index = QuickIndex();
    return done;
}

}  // namespace kelvor::quick
