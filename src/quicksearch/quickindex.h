#pragma once

#include "pinyin.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace kelvor::quick {

// A place a scope prefix names: a centre (`技术中心:`) or top-level folders
// (`cpp:`), by a key the user types.
struct Scope {
    QString key;    // folded, as typed before the colon
    QString label;  // what the completion shows beside the key
    int centre = -1;             // the centre it names, or -1
    std::vector<uint16_t> folders;  // the top-level folders it names
};

// Every document title of a library in the library's title order, kept
// compact enough for a million records: the title's text, a bit mask of the
// letters it holds (its Han characters' pinyin letters too) for a first cut,
// the same of the letters it holds as themselves (what a query must find
// written in it to occur there), and where it lives. A record is found again
// by its centre and rowid.
class QuickIndex {
public:
    static constexpr uint16_t kNoFolder = 0xffff;
    // Units of text() after the last title's end, so that a loop may read
    // eight units at a time up to a title's last.
    static constexpr size_t kTextPadding = 8;

    uint32_t size() const { return uint32_t(m_rowids.size()); }
    QStringView title(uint32_t id) const
    {
        return QStringView(m_text.data() + m_offsets[id], qsizetype(m_offsets[id + 1] - m_offsets[id]));
    }
    uint32_t mask(uint32_t id) const { return m_masks[id]; }
    // The same, for loops over many titles: title i is text()[offsets()[i] .. offsets()[i + 1]).
    const uint32_t* masks() const { return m_masks.data(); }
    const uint32_t* literalMasks() const { return m_literals.data(); }
    const uint32_t* offsets() const { return m_offsets.data(); }
    const char16_t* text() const { return m_text.data(); }
    int64_t rowid(uint32_t id) const { return m_rowids[id]; }
    int centreOf(uint32_t id) const { return m_centreOf[id]; }
    uint16_t folderOf(uint32_t id) const { return m_folderOf[id]; }
    // The same, for loops over many titles (a scope reads only these).
    const uint8_t* centres() const { return m_centreOf.data(); }
    const uint16_t* folders() const { return m_folderOf.data(); }

    int centreCount() const { return int(m_centres.size()); }
    const QString& centreTable(int centre) const { return m_centres[size_t(centre)].table; }
    const QString& centreCaption(int centre) const { return m_centres[size_t(centre)].caption; }
    // The title of a top-level folder; empty for kNoFolder.
    QString folderName(uint16_t folder) const;
    const std::vector<Scope>& scopes() const { return m_scopes; }
    const Scope* scopeByKey(const QString& foldedKey) const;
    const PinyinTable& pinyin() const { return m_pinyin; }

    size_t memoryBytes() const;

private:
    friend class QuickIndexBuilder;
    struct CentreInfo {
        QString table;
        QString caption;
    };
    struct FolderInfo {
        QString name;
        int centre;
    };
    std::vector<char16_t> m_text;
    std::vector<uint32_t> m_offsets{0};
    std::vector<uint32_t> m_masks;
    std::vector<uint32_t> m_literals;
    // Where each title lives, in arrays of their own.
    std::vector<uint32_t> m_rowids;
    std::vector<uint16_t> m_folderOf;
    std::vector<uint8_t> m_centreOf;
    std::vector<CentreInfo> m_centres;
    std::vector<FolderInfo> m_folders;
    std::vector<Scope> m_scopes;
    PinyinTable m_pinyin;
};

// Fills an index title by title, in the library's title order.
class QuickIndexBuilder {
public:
    int addCentre(const QString& table, const QString& caption);
    // A top-level folder of `centre`; its number for addTitle().
    uint16_t addFolder(int centre, const QString& name);
    void nameFolder(uint16_t folder, const QString& name);
    // Titles beyond what the index can number (4 G units of text) are left out.
    void addTitle(int centre, uint16_t folder, int64_t rowid, QStringView title);
    QuickIndex finish();

private:
    QuickIndex m_index;
};

// The letters a text holds, as one bit each (a–z, any digit, five buckets for
// every other character); a Han character adds the letters of its pinyin.
uint32_t letterMask(QStringView text, const PinyinTable& pinyin, bool folded = false);
// The same without the pinyin: the letters a text holds as themselves.
uint32_t literalMask(QStringView text);

// The keys a scope prefix may name a folder by: its whole title and its first
// word, folded, each also as programmers spell it in names (`c++` -> `cpp`).
std::vector<QString> scopeKeys(const QString& name);
// Folds a text as the index compares it.
QString foldedText(QStringView text);

}  // namespace kelvor::quick
