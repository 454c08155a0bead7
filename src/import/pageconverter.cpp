/*
 * Turns one HTML page into the library's form while leaving every byte it does not need to change
 * exactly as written. budgetProblem first scans the raw bytes and turns away pages whose size,
 * element count, attribute count or nesting would make the parse too slow. convertPage then runs a
 * one-shot Converter. The Converter parses with gumbo and walks the tree on its own stack. During
 * the walk it gathers the visible text (the mark), the title and the first heading, and records
 * Patches, which are byte ranges of the source with their new bytes. Patches remove charset metas,
 * bases and scripts, rewrite addresses in attributes and CSS, and replace each code block with the
 * paragraph SourceLines builds for it. At the end the patches are sorted and spliced into the
 * source bytes, and the head insert goes after any doctype.
 */
#include "pageconverter.h"

#include <QElapsedTimer>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <gumbo.h>

#include <algorithm>
#include <vector>

namespace kelvor::importing {

namespace {

// Written into every page's head: the charset the file now has, and the look
// of source paragraphs (the page's own style sheet knows nothing of them).
const char* const kHeadInsert =
    "<meta charset=\"utf-8\">"
    "<style>p.a2{font-family:monospace;font-size:0.9em;line-height:1.4;background:#f8f8f8;"
    "border:1px solid #ddd;padding:6px 10px;margin:0.6em 0;overflow-x:auto;white-space:nowrap}</style>\n";

// A tab moves the column to the next multiple of this value: at column 3 it writes 8 - 3 % 8 = 5
// non-breaking blanks and the column becomes 8.
constexpr int kTabStop = 8;

// Replaces the source bytes [start, end) with replacement. When start equals end the patch
// inserts, and an empty replacement deletes.
struct Patch {
    qsizetype start;
    qsizetype end;
    QByteArray replacement;
};

// Gumbo's pieces are not NUL-terminated, so the length is passed explicitly.
QString fromPiece(const GumboStringPiece& piece)
{
    return QString::fromUtf8(piece.data, qsizetype(piece.length));
}

const GumboAttribute* attribute(const GumboElement& e, const char* name)
{
    return gumbo_get_attribute(&e.attributes, name);
}

// The words of an element's class and id ("t-navbar" -> "t", "navbar").
QList<QByteArray> classTokens(const GumboElement& e)
{
    // Both class and id add words, split on blanks, tabs, newlines, hyphens and underscores and
    // lowercased: "Main-Nav_bar" gives "main", "nav", "bar". Consecutive separators leave no empty
    // words.
    QList<QByteArray> tokens;
    for (const char* name : {"class", "id"}) {
        const GumboAttribute* a = attribute(e, name);
        if (!a) continue;
        QByteArray word;
        // The loop ends at the string's NUL, which also flushes the last word.
        for (const char* p = a->value; ; ++p) {
            const char c = *p;
            if (c == ' ' || c == '\t' || c == '\n' || c == '-' || c == '_' || c == '\0') {
                if (!word.isEmpty()) tokens << word.toLower();
                word.clear();
                if (c == '\0') break;
            } else {
                word += c;
            }
        }
    }
    return tokens;
}

// Site chrome that repeats on every page: its text says nothing about the page.
bool isBoilerplate(const GumboElement& e)
{
    // nav and footer count as chrome whatever their attributes say.
    if (e.tag == GUMBO_TAG_NAV || e.tag == GUMBO_TAG_FOOTER) return true;
    // Sites style whole pages by classes of the body ("cpp-navbar"): those say nothing about chrome.
    if (e.tag == GUMBO_TAG_HTML || e.tag == GUMBO_TAG_BODY || e.tag == GUMBO_TAG_MAIN || e.tag == GUMBO_TAG_ARTICLE)
        return false;
    // An ARIA role marks chrome before any class is looked at, so a div with role "navigation" is
    // chrome.
    if (const GumboAttribute* role = attribute(e, "role")) {
        const QByteArray r = QByteArray(role->value).toLower();
        if (r == "navigation" || r == "banner" || r == "contentinfo") return true;
    }
    // Whole words are matched, so "t-navbar" matches through "navbar" but "navbars" does not.
    static const QSet<QByteArray> chrome = {
        "nav",      "navbar",      "navigation",  "sidebar", "footer",        "breadcrumb", "breadcrumbs",
        "menu",     "toc",         "catlinks",    "printfooter", "editsection", "sphinxsidebar", "related",
        "navheader", "navfooter", "sitesub", "contentsub",
    };
    // Skips the tokenizing when the element has neither attribute.
    if (!attribute(e, "class") && !attribute(e, "id")) return false;
    for (const QByteArray& token : classTokens(e))
        if (chrome.contains(token)) return true;
    return false;
}

// Tags whose content never shows as page text. In visit, nothing below them reaches the mark.
bool isHidden(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_NOSCRIPT: case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_HEAD: case GUMBO_TAG_SELECT: case GUMBO_TAG_OPTION:
        return true;
    default:
        return false;
    }
}

// Visible blocks get a separator before and after their children, so words of neighbouring blocks
// do not run together in the mark.
bool isBlock(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P: case GUMBO_TAG_DIV: case GUMBO_TAG_LI: case GUMBO_TAG_TD: case GUMBO_TAG_TH:
    case GUMBO_TAG_TR: case GUMBO_TAG_BR: case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6: case GUMBO_TAG_PRE: case GUMBO_TAG_TABLE:
    case GUMBO_TAG_UL: case GUMBO_TAG_OL: case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_DD:
    case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_HR:
    case GUMBO_TAG_CAPTION: case GUMBO_TAG_BODY:
        return true;
    default:
        return false;
    }
}

// Relies on GumboTag listing H1 to H6 consecutively.
bool isHeading(GumboTag tag)
{
    return tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6;
}

// Whether `name` is an attribute of an element of `tag` that holds an address.
bool isAddressAttribute(GumboTag tag, const char* name)
{
    // Only the attribute named for each tag counts as an address: an href on an img, for example,
    // is left alone. Style attributes are handled separately by the callers.
    switch (tag) {
    case GUMBO_TAG_A: case GUMBO_TAG_AREA: case GUMBO_TAG_LINK:
        return qstrcmp(name, "href") == 0;
    case GUMBO_TAG_IMG: case GUMBO_TAG_SCRIPT: case GUMBO_TAG_IFRAME: case GUMBO_TAG_FRAME:
    case GUMBO_TAG_EMBED: case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK: case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_INPUT:
        return qstrcmp(name, "src") == 0;
    case GUMBO_TAG_VIDEO:
        return qstrcmp(name, "src") == 0 || qstrcmp(name, "poster") == 0;
    case GUMBO_TAG_OBJECT:
        return qstrcmp(name, "data") == 0;
    case GUMBO_TAG_BODY: case GUMBO_TAG_TABLE: case GUMBO_TAG_TD: case GUMBO_TAG_TH:
        return qstrcmp(name, "background") == 0;
    default:
        return false;
    }
}

// Only for these does a missing target become "#". Other missing resources keep their address.
bool navigates(GumboTag tag)
{
    return tag == GUMBO_TAG_A || tag == GUMBO_TAG_AREA;
}

// Exact word match, split on plain blanks only: class "lines" does not match "line", and a tab
// does not separate words.
bool hasClass(const GumboElement& e, const char* name)
{
    const GumboAttribute* a = attribute(e, "class");
    if (!a) return false;
    return QString::fromUtf8(a->value).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String(name));
}

// Escapes & and " so the value stays inside its double quotes: a"b&c becomes "a&quot;b&amp;c".
// Gumbo hands values with entities decoded, so the & must be escaped again.
QByteArray quotedAttribute(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return '"' + v.toUtf8() + '"';
}

// One code block turned into the lines of a source paragraph. The viewer
// reads paragraphs line by line in the library's code page, so every line is
// pure ASCII (other characters as references) and only the last ends in "/p>".
class SourceLines {
public:
    // The callback gives each attribute's new value. Converter passes its attributeValue, so
    // addresses inside code blocks are rewritten and counted the same way as elsewhere.
    explicit SourceLines(std::function<QString(const GumboElement&, const GumboAttribute&)> attributeValue)
        : m_attributeValue(std::move(attributeValue))
    {
    }

    // Walks the children of `root` with a stack of its own, so that no
    // nesting depth runs out of the thread's stack.
    void element(const GumboNode* root, bool lineBlocks)
    {
        // Enter writes an open tag and schedules its Leave. Leave closes it. ChildrenOnly walks a
        // line block's children without writing its own tags. Break ends a line.
        enum Kind { Enter, Leave, ChildrenOnly, Break };
        struct Step {
            const GumboNode* node;
            Kind kind;
        };
        std::vector<Step> stack;
        // Children are pushed last-first, so the first child pops first. A "line" child gets its
        // Break pushed underneath, so the break comes after that child's text.
        auto pushChildren = [&](const GumboNode* node, bool lines) {
            const GumboVector& children = node->v.element.children;
            for (unsigned i = children.length; i-- > 0;) {
                const auto* child = static_cast<const GumboNode*>(children.data[i]);
                if (lines && child->type == GUMBO_NODE_ELEMENT && hasClass(child->v.element, "line")) {
                    stack.push_back({nullptr, Break});
                    stack.push_back({child, ChildrenOnly});
                } else {
                    stack.push_back({child, Enter});
                }
            }
        };
        // The root's own tags are never written; only what is inside the pre or fragment div goes
        // into the paragraph.
        pushChildren(root, lineBlocks);
        while (!stack.empty()) {
            const Step step = stack.back();
            stack.pop_back();
            switch (step.kind) {
            case Break: breakLine(); break;
            case ChildrenOnly: pushChildren(step.node, false); break;
            // Pops the m_open entry that Enter pushed for this node. Stack order guarantees it is
            // the innermost one.
            case Leave:
                m_open.pop_back();
                m_current += closeTag(step.node->v.element);
                break;
            case Enter:
                if (enter(step.node)) {
                    stack.push_back({step.node, Leave});
                    pushChildren(step.node, false);
                }
                break;
            }
        }
    }

    // Call once, after element. It flushes the current line, then trims leading and trailing lines
    // without content. Lines holding only tags or tabs count as empty, because only spaces and
    // other characters set the content flag. Empty lines in the middle stay.
    QByteArray paragraph()
    {
        m_lines << m_current + closeTags();
        m_hasContent.push_back(m_currentHasContent);
        qsizetype first = 0;
        qsizetype last = m_lines.size() - 1;
        while (first <= last && !m_hasContent[size_t(first)]) ++first;
        while (last >= first && !m_hasContent[size_t(last)]) --last;
        // No line has content. The empty result makes codeBlock delete the block outright.
        if (first > last) return {};
        QByteArray out = "\n<p class=a2>";
        for (qsizetype i = first; i <= last; ++i) {
            // Every line is ASCII by construction, so the Latin-1 conversion loses nothing.
            out += m_lines.at(i).toLatin1();
            out += i == last ? "</p>\n" : "<br>\n";
        }
        return out;
    }

    QString plainText() const { return m_plain; }

private:
    // Writes what comes before a node's children; true when they follow
    // (and then its end, once they are written).
    bool enter(const GumboNode* node)
    {
        switch (node->type) {
        case GUMBO_NODE_TEXT: case GUMBO_NODE_WHITESPACE: case GUMBO_NODE_CDATA:
            text(QString::fromUtf8(node->v.text.text));
            return false;
        case GUMBO_NODE_ELEMENT: {
            const GumboElement& e = node->v.element;
            // The break closes the tags open at this point on the ended line and reopens them on
            // the next.
            if (e.tag == GUMBO_TAG_BR) {
                breakLine();
                return false;
            }
            // Script and style content inside a code block is dropped entirely.
            if (e.tag == GUMBO_TAG_SCRIPT || e.tag == GUMBO_TAG_STYLE) return false;
            const QString open = openTag(e);
            m_current += open;
            // A childless element is opened and closed at once and never enters m_open. img is
            // void, so it gets no close tag.
            if (e.tag == GUMBO_TAG_IMG || e.children.length == 0) {
                if (e.tag != GUMBO_TAG_IMG) m_current += closeTag(e);
                return false;
            }
            // Each line break closes the tags in m_open and reopens them, so every line stays
            // balanced: a span holding "a\nb" becomes "<span class=k>a</span>" then "<span
            // class=k>b</span>".
            m_open.push_back({open, closeTag(e)});
            return true;
        }
        default:
            return false;
        }
    }

    void text(const QString& t)
    {
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t.at(i);
            // A newline ends the line. A \r is dropped, so CRLF breaks only once.
            if (c == QLatin1Char('\n')) {
                breakLine();
                continue;
            }
            if (c == QLatin1Char('\r')) continue;
            m_plain += c;
            if (c == QLatin1Char('\t')) {
                // Tabs expand to the next tab stop. They set the blank flag but not the line's
                // content flag.
                const int n = kTabStop - m_column % kTabStop;
                for (int k = 0; k < n; ++k) m_current += QStringLiteral("&nbsp;");
                m_column += n;
                m_previousBlank = true;
                continue;
            }
            // A space counts as content here, so a line of blanks survives the trim in paragraph.
            m_currentHasContent = true;
            ++m_column;
            if (c == QLatin1Char(' ')) {
                // Runs of blanks and indentation would collapse in a paragraph.
                const bool next = i + 1 < t.size() && (t.at(i + 1) == QLatin1Char(' ') || t.at(i + 1) == QLatin1Char('\t'));
                // A blank stays an ordinary space only when it is single and mid-line. In "a  b"
                // the first blank is followed by one and the second follows one, so both become
                // &nbsp;. A blank at column 1 is always &nbsp;.
                m_current += (m_column == 1 || m_previousBlank || next) ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
                m_previousBlank = true;
                continue;
            }
            m_previousBlank = false;
            if (c == QLatin1Char('<')) m_current += QStringLiteral("&lt;");
            else if (c == QLatin1Char('>')) m_current += QStringLiteral("&gt;");
            else if (c == QLatin1Char('&')) m_current += QStringLiteral("&amp;");
            else if (c.unicode() < 0x80) m_current += c;
            else if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
                // A surrogate pair becomes one reference to the full code point: U+1F600 gives
                // &#128512;. The low half is consumed here, and m_plain keeps both halves.
                m_current += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, t.at(i + 1)));
                m_plain += t.at(++i);
            } else {
                m_current += QStringLiteral("&#%1;").arg(c.unicode());
            }
        }
    }

    // Besides the HTML line, it adds a newline to the plain text and resets the tab column and
    // blank state for the new line.
    void breakLine()
    {
        m_plain += QLatin1Char('\n');
        m_lines << m_current + closeTags();
        m_hasContent.push_back(m_currentHasContent);
        m_current.clear();
        for (const auto& [open, close] : m_open) m_current += open;
        m_currentHasContent = false;
        m_column = 0;
        m_previousBlank = false;
    }

    // Tag names come out normalized and lowercase, and values are double-quoted after the
    // callback's rewrite. Any non-ASCII left in a value becomes a reference.
    QString openTag(const GumboElement& e) const
    {
        QString tag = QLatin1Char('<') + QString::fromUtf8(gumbo_normalized_tagname(e.tag));
        for (unsigned i = 0; i < e.attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
            tag += QLatin1Char(' ') + QString::fromUtf8(a->name) + QLatin1Char('=') +
                   asciiOnly(QString::fromUtf8(quotedAttribute(m_attributeValue(e, *a))));
        }
        return tag + QLatin1Char('>');
    }

    static QString closeTag(const GumboElement& e)
    {
        return QStringLiteral("</") + QString::fromUtf8(gumbo_normalized_tagname(e.tag)) + QLatin1Char('>');
    }

    // Innermost first, so the closing tags mirror the order of opening.
    QString closeTags() const
    {
        QString out;
        for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) out += it->second;
        return out;
    }

    // Works per UTF-16 unit, writing each one above 0x7F as a decimal reference.
    static QString asciiOnly(const QString& s)
    {
        QString out;
        for (const QChar c : s) {
            if (c.unicode() < 0x80) out += c;
            else out += QStringLiteral("&#%1;").arg(c.unicode());
        }
        return out;
    }

    std::function<QString(const GumboElement&, const GumboAttribute&)> m_attributeValue;
    std::vector<std::pair<QString, QString>> m_open;  // tags open at this point: how to reopen and close them
    // Finished lines, each ending with its open tags closed.
    QStringList m_lines;
    // Runs parallel to m_lines, one flag per finished line.
    std::vector<bool> m_hasContent;
    // The line being built. After a break it starts with the reopened tags.
    QString m_current;
    // The block's text for the mark, with tabs and blanks as written and one newline per break.
    QString m_plain;
    bool m_currentHasContent = false;
    bool m_previousBlank = false;
    // Characters on the current line, including tab expansion, used for tab stops and to spot a
    // leading blank.
    int m_column = 0;
};

// One-shot: construct, call run once. It keeps references to the source and rewriter, which must
// outlive it, and every patch offset indexes into that same source.
class Converter {
public:
    Converter(const QByteArray& source, const LinkRewriter& rewriter, qint64 maxMilliseconds)
        : m_source(source), m_rewriter(rewriter), m_maxMilliseconds(maxMilliseconds)
    {
    }

    ConvertedPage run()
    {
        // Gumbo records no parse errors, since nothing here reads them.
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;
        // The clock starts before the parse, so parse time counts towards the limit that walk
        // checks.
        m_clock.start();
        GumboOutput* output = gumbo_parse_with_options(&options, m_source.constData(), size_t(m_source.size()));
        // Patches hold offsets and copies, not tree pointers, so the tree can be freed right after
        // the walk.
        const bool inTime = walk(output->document);
        gumbo_destroy_output(&options, output);
        // A page past the time limit returns only overBudget, and the patches made so far are
        // discarded. A limit of 20000 ms reads "over 20 s".
        if (!inTime) {
            ConvertedPage over;
            over.overBudget = QStringLiteral("its conversion took over %1 s").arg(m_maxMilliseconds / 1000.0);
            return over;
        }

        // simplified trims and collapses every run of whitespace to one blank.
        m_page.mark = m_mark.simplified();
        m_page.title = m_page.title.simplified();
        m_page.heading = m_page.heading.simplified();
        m_patches.push_back({headInsertPoint(), headInsertPoint(), QByteArray(kHeadInsert)});
        m_page.html = applyPatches();
        return std::move(m_page);
    }

private:
    // Gumbo's original pieces point into the parsed buffer. Nodes the parser invented carry null
    // and map to -1.
    qsizetype offsetOf(const char* p) const { return p ? qsizetype(p - m_source.constData()) : -1; }

    // After a doctype, which must stay first for the page to keep its mode.
    qsizetype headInsertPoint() const
    {
        // Leading whitespace is skipped and the doctype matched case-insensitively. For "
        // <!DOCTYPE html>\n", '<' is at 2 and '>' at 16, so the insert goes at 17. Without a
        // doctype, or without its '>', the insert goes at 0.
        qsizetype i = 0;
        while (i < m_source.size() && QChar::isSpace(uchar(m_source.at(i)))) ++i;
        if (m_source.mid(i, 9).toLower() == "<!doctype") {
            const qsizetype end = m_source.indexOf('>', i);
            if (end >= 0) return end + 1;
        }
        return 0;
    }

    QByteArray applyPatches()
    {
        // The stable sort keeps patches with equal starts in the order they were added.
        std::stable_sort(m_patches.begin(), m_patches.end(),
                         [](const Patch& a, const Patch& b) { return a.start < b.start; });
        QByteArray out;
        out.reserve(m_source.size() + m_source.size() / 8 + 512);
        qsizetype at = 0;
        for (const Patch& p : m_patches) {
            // The earliest start wins among overlapping ranges, and with equal starts the
            // first-added wins.
            if (p.start < at) continue;  // inside a block already replaced
            out.append(m_source.constData() + at, p.start - at);
            out += p.replacement;
            at = p.end;
        }
        out.append(m_source.constData() + at, m_source.size() - at);
        return out;
    }

    // Text is kept raw; run simplifies the whole mark once.
    void addMark(const QString& text)
    {
        m_mark += text;
    }

    void separate()
    {
        // Adds at most one blank, and none at the start, so boundaries become word breaks without
        // doubled blanks.
        if (!m_mark.isEmpty() && !m_mark.endsWith(QLatin1Char(' '))) m_mark += QLatin1Char(' ');
    }

    // The new text of an address attribute; counts addresses that lead nowhere.
    QString attributeValue(const GumboElement& e, const GumboAttribute& a)
    {
        // Values arrive with entities decoded. Callers compare the result with this value to
        // decide whether to patch.
        const QString value = QString::fromUtf8(a.value);
        // Style attributes go through the CSS rewrite on any tag, before the address check.
        if (qstrcmp(a.name, "style") == 0) return rewriteCss(value);
        if (!isAddressAttribute(e.tag, a.name)) return value;
        // The rewriter sees the address without surrounding blanks, but Keep returns the value
        // untrimmed.
        const LinkRewrite r = m_rewriter(value.trimmed());
        switch (r.kind) {
        case LinkRewrite::Keep: return value;
        case LinkRewrite::Replace: return r.value;
        case LinkRewrite::Missing:
            ++m_page.missingLinks;
            // A dead link is turned into "#" so it goes nowhere. A missing image or script keeps
            // its address, but both are counted.
            return navigates(e.tag) ? QStringLiteral("#") : value;
        }
        return value;
    }

    QString rewriteCss(const QString& css)
    {
        // Matches url(...) with optional matching quotes (\1 back-reference), or @import with
        // quotes. Addresses containing quotes or ')' are not matched.
        static const QRegularExpression url(
            QStringLiteral("url\\(\\s*(['\"]?)([^'\"\\)]*)\\1\\s*\\)|@import\\s+(['\"])([^'\"]*)\\3"));
        QString out;
        qsizetype at = 0;
        auto it = url.globalMatch(css);
        while (it.hasNext()) {
            const auto m = it.next();
            // Group 2 is set for the url() form, even when empty. Otherwise the @import form's
            // group 4 holds the address.
            const int group = m.capturedStart(2) >= 0 ? 2 : 4;
            const LinkRewrite r = m_rewriter(m.captured(group).trimmed());
            if (r.kind == LinkRewrite::Missing) ++m_page.missingLinks;
            // Only the address bytes change: with Replace "x/a.png", url('a.png') becomes
            // url('x/a.png'), quotes kept.
            if (r.kind != LinkRewrite::Replace) continue;
            out += css.mid(at, m.capturedStart(group) - at) + r.value;
            at = m.capturedEnd(group);
        }
        // at stays 0 only when nothing was replaced, since a match never starts an address at
        // offset 0.
        return at == 0 ? css : out + css.mid(at);
    }

    void rewriteAttributes(const GumboElement& e)
    {
        for (unsigned i = 0; i < e.attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
            // Gumbo's original_value includes any quotes, so the patch replaces the whole written
            // value, quotes and all, with a double-quoted one.
            const qsizetype start = offsetOf(a->original_value.data);
            // Attributes written without a value, or invented by the parser, are left untouched.
            if (start < 0 || a->original_value.length == 0) continue;
            if (qstrcmp(a->name, "style") != 0 && !isAddressAttribute(e.tag, a->name)) continue;
            const QString value = QString::fromUtf8(a->value);
            const QString rewritten = attributeValue(e, *a);
            // An unchanged decoded value leaves the original bytes, entities and quoting included.
            if (rewritten == value) continue;
            m_patches.push_back({start, start + qsizetype(a->original_value.length), quotedAttribute(rewritten)});
        }
    }

    // Start and end of an element's written form, or -1 when the parser made it up.
    std::pair<qsizetype, qsizetype> extent(const GumboElement& e) const
    {
        const qsizetype start = offsetOf(e.original_tag.data);
        if (start < 0 || e.original_tag.length == 0) return {-1, -1};
        // With a written end tag, the range runs through that tag's last byte.
        if (e.original_end_tag.data && e.original_end_tag.length)
            return {start, offsetOf(e.original_end_tag.data) + qsizetype(e.original_end_tag.length)};
        // Implicitly closed elements end where the parser closed them, but never before the end of
        // their start tag.
        return {start, std::max<qsizetype>(start + qsizetype(e.original_tag.length), e.end_pos.offset)};
    }

    void codeBlock(const GumboNode* node, bool lineBlocks)
    {
        // The extent is taken first. A parser-invented block still gives its text to the mark but
        // patches nothing.
        const auto [start, end] = extent(node->v.element);
        // Calls back into this Converter, so missing links inside the block are counted too.
        SourceLines lines([this](const GumboElement& e, const GumboAttribute& a) { return attributeValue(e, a); });
        lines.element(node, lineBlocks);
        const QByteArray paragraph = lines.paragraph();
        separate();
        addMark(lines.plainText());
        separate();
        if (start < 0) return;
        // Only blocks that keep a paragraph are counted. An empty paragraph turns the patch into a
        // deletion.
        if (!paragraph.isEmpty()) ++m_page.sourceParagraphs;
        m_patches.push_back({start, end, paragraph});
    }

    // The text below `node`, pieces apart (callers simplify the blanks).
    static QString textOf(const GumboNode* root)
    {
        // Children are pushed last-first, so pieces come out in document order, each followed by a
        // blank.
        QString out;
        std::vector<const GumboNode*> stack{root};
        while (!stack.empty()) {
            const GumboNode* node = stack.back();
            stack.pop_back();
            if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
                out += QString::fromUtf8(node->v.text.text) + QLatin1Char(' ');
            } else if (node->type == GUMBO_NODE_ELEMENT) {
                const GumboVector& children = node->v.element.children;
                for (unsigned i = children.length; i-- > 0;) stack.push_back(static_cast<const GumboNode*>(children.data[i]));
            }
        }
        return out;
    }

    // visible says whether text below node belongs in the mark. leave entries carry no real visit.
    struct Step {
        const GumboNode* node;
        bool visible;
        bool leave;  // the end of a block that shows text
    };

    // Walks the tree with a stack of its own, so that no nesting depth runs
    // out of the thread's stack. False when the page took longer than allowed.
    bool walk(const GumboNode* root)
    {
        // The page's own loop is the only recursion, bounded by heap, not thread stack.
        std::vector<Step> stack{{root, true, false}};
        qint64 steps = 0;
        while (!stack.empty()) {
            const Step step = stack.back();
            stack.pop_back();
            // The clock is read only every 1024 steps, counting leave steps too. A limit of 0
            // never checks.
            if (m_maxMilliseconds > 0 && ++steps % 1024 == 0 && m_clock.elapsed() > m_maxMilliseconds) return false;
            // Adds the separator after a block's children, which were pushed above this step.
            if (step.leave) {
                separate();
                continue;
            }
            visit(step.node, step.visible, stack);
        }
        return true;
    }

    void visit(const GumboNode* node, bool visible, std::vector<Step>& stack)
    {
        auto pushChildren = [&](const GumboVector& children, bool childrenVisible) {
            for (unsigned i = children.length; i-- > 0;)
                stack.push_back({static_cast<const GumboNode*>(children.data[i]), childrenVisible, false});
        };
        if (node->type == GUMBO_NODE_DOCUMENT) {
            pushChildren(node->v.document.children, visible);
            return;
        }
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
            if (visible) addMark(QString::fromUtf8(node->v.text.text));
            return;
        }
        if (node->type != GUMBO_NODE_ELEMENT) return;
        const GumboElement& e = node->v.element;

        // Title and heading are taken regardless of visibility: title sits in head, which is
        // hidden, and a heading inside nav still counts.
        if (e.tag == GUMBO_TAG_TITLE && m_page.title.isEmpty()) m_page.title = textOf(node);
        if (isHeading(e.tag) && m_page.heading.isEmpty()) m_page.heading = textOf(node);
        // The file is re-encoded as UTF-8 and the head insert declares that, so the old
        // declarations go. Removed elements are not descended into.
        if (e.tag == GUMBO_TAG_META && (attribute(e, "charset") || isContentTypeMeta(e))) {
            remove(e);
            return;
        }
        // A base would send every address somewhere else; a documentation
        // set's scripts serve its online search, and the library runs none.
        if (e.tag == GUMBO_TAG_BASE || e.tag == GUMBO_TAG_SCRIPT) {
            remove(e);
            return;
        }
        // codeBlock handles the whole subtree, so its children are never visited and their
        // attributes are rewritten only inside the new paragraph.
        if (e.tag == GUMBO_TAG_PRE) {
            codeBlock(node, false);
            return;
        }
        // A fragment div is walked in line-block mode, one line per "line" child.
        if (e.tag == GUMBO_TAG_DIV && hasClass(e, "fragment")) {
            codeBlock(node, true);
            return;
        }
        // Attributes are rewritten on every other element, hidden or not.
        rewriteAttributes(e);
        // Style is hidden, so its CSS is rewritten in place but never reaches the mark.
        if (e.tag == GUMBO_TAG_STYLE) rewriteStyleElement(e);

        const bool showsText = visible && !isHidden(e.tag) && !isBoilerplate(e);  // chrome is looked for only in what shows
        // The leave step is pushed before the children, so it pops after all of them.
        if (showsText && isBlock(e.tag)) {
            separate();
            stack.push_back({node, false, true});
        }
        // Children inherit showsText, so once text is hidden nothing below it shows.
        pushChildren(e.children, showsText);
    }

    static bool isContentTypeMeta(const GumboElement& e)
    {
        // The http-equiv value is compared lowercased.
        const GumboAttribute* equiv = attribute(e, "http-equiv");
        return equiv && QByteArray(equiv->value).toLower() == "content-type";
    }

    void remove(const GumboElement& e)
    {
        // Deletes the element's whole written range, including its end tag and content. Invented
        // elements leave nothing to delete.
        const auto [start, end] = extent(e);
        if (start >= 0) m_patches.push_back({start, end, {}});
    }

    void rewriteStyleElement(const GumboElement& e)
    {
        // Works on the raw original_text bytes, not the decoded text, so each patch covers exactly
        // one text node's bytes.
        for (unsigned i = 0; i < e.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(e.children.data[i]);
            // Whitespace-only style content comes as a different node type and is skipped.
            if (child->type != GUMBO_NODE_TEXT) continue;
            const qsizetype start = offsetOf(child->v.text.original_text.data);
            if (start < 0) continue;
            const QString css = fromPiece(child->v.text.original_text);
            const QString rewritten = rewriteCss(css);
            if (rewritten != css)
                m_patches.push_back({start, start + qsizetype(child->v.text.original_text.length), rewritten.toUtf8()});
        }
    }

    // A reference: convertPage's local source must stay alive for the whole run.
    const QByteArray& m_source;
    const LinkRewriter& m_rewriter;
    const qint64 m_maxMilliseconds;
    QElapsedTimer m_clock;
    // Filled during the walk and moved out by run.
    ConvertedPage m_page;
    // Raw visible text, simplified only at the end of run.
    QString m_mark;
    // Kept in walk order until applyPatches sorts them by start.
    std::vector<Patch> m_patches;
};

}  // namespace

namespace {

// Names arrive lowercased. budgetProblem neither deepens for these on open nor shallows on their
// closing tags.
bool isVoidOrSelfEnding(const QByteArray& tag)
{
    // Void elements, and elements the parser closes when a sibling starts:
    // neither deepens the tree however many are left open.
    static const QSet<QByteArray> names = {
        "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track", "wbr",
        "keygen", "basefont", "bgsound", "frame", "image", "isindex", "spacer", "p", "li", "dt", "dd", "tr", "td", "th",
        "option", "optgroup", "thead", "tbody", "tfoot", "colgroup", "caption", "rb", "rt", "rp", "rtc", "html", "head",
        "body",
    };
    return names.contains(tag);
}

// budgetProblem skips the content of these straight to their closing tag, so a "<" inside them
// counts as no tag.
bool isRawText(const QByteArray& tag)
{
    return tag == "script" || tag == "style" || tag == "textarea" || tag == "title" || tag == "xmp" ||
           tag == "iframe" || tag == "noembed" || tag == "noframes" || tag == "plaintext";
}

// '=' counts as a name byte here; the attribute loop stops on it separately.
bool isNameByte(char c)
{
    return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '>' && c != '/' && c != '\0';
}

bool isBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

QString budgetProblem(const QByteArray& html, const PageBudget& budget)
{
    // Size is checked first. The message is in MB once the limit reaches 1 MiB: 20 * 1024 * 1024
    // gives "over 20 MB". The division is integer, so a 1.5 MiB limit reads "over 1 MB".
    if (html.size() > budget.maxBytes)
        return budget.maxBytes >= 1024 * 1024 ? QStringLiteral("over %1 MB").arg(budget.maxBytes / (1024 * 1024))
                                              : QStringLiteral("over %1 bytes").arg(budget.maxBytes);
    const char* p = html.constData();
    const qsizetype n = html.size();
    qint64 elements = 0;
    qint64 attributes = 0;
    int depth = 0;
    qsizetype i = 0;
    while (i < n) {
        if (p[i] != '<') {
            ++i;
            continue;
        }
        // A comment is skipped whole. One that is never closed ends the scan.
        if (html.mid(i, 4) == "<!--") {
            const qsizetype end = html.indexOf("-->", i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        const bool closing = i + 1 < n && p[i + 1] == '/';
        const qsizetype nameStart = i + (closing ? 2 : 1);
        // Only an ASCII letter starts a tag: "<1" or "< " is text.
        if (nameStart >= n || !isLetter(p[nameStart])) {
            ++i;
            continue;
        }
        qsizetype at = nameStart;
        while (at < n && isNameByte(p[at])) ++at;
        // Names are lowercased before every lookup and message.
        const QByteArray tag = html.mid(nameStart, at - nameStart).toLower();
        int ownAttributes = 0;
        bool selfClosing = false;
        // Attributes up to the end of the tag, quoted values skipped whole.
        while (at < n && p[at] != '>') {
            // Each pass handles one attribute or one stray blank or slash.
            if (isBlankByte(p[at])) {
                ++at;
                continue;
            }
            if (p[at] == '/') {
                // Only a '/' directly before '>' makes the tag self-closing: "<br/>" does, "<div /
                // >" does not.
                selfClosing = at + 1 < n && p[at + 1] == '>';
                ++at;
                continue;
            }
            while (at < n && isNameByte(p[at]) && p[at] != '=') ++at;
            // Every name run counts as one attribute, even a bare "=" with no name before it.
            ++ownAttributes;
            while (at < n && isBlankByte(p[at])) ++at;
            if (at < n && p[at] == '=') {
                ++at;
                while (at < n && isBlankByte(p[at])) ++at;
                if (at < n && (p[at] == '"' || p[at] == '\'')) {
                    // A quoted value is skipped to its matching quote, so a '>' inside it does not
                    // end the tag. An unclosed quote ends the scan.
                    const qsizetype end = html.indexOf(p[at], at + 1);
                    at = end < 0 ? n : end + 1;
                } else {
                    while (at < n && !isBlankByte(p[at]) && p[at] != '>') ++at;
                }
            } else if (at < n && !isNameByte(p[at]) && !isBlankByte(p[at]) && p[at] != '>' && p[at] != '/') {
                // Steps over a NUL byte, the only byte neither branch consumes, so the loop always
                // moves forward.
                ++at;
            }
        }
        // Past the '>', or past the end when the tag never closed.
        i = at + 1;
        if (closing) {
            // Stray closing tags at depth 0 are ignored, so depth never goes negative.
            if (!isVoidOrSelfEnding(tag) && depth > 0) --depth;
            continue;
        }
        // Only opening tags count as elements.
        if (++elements > budget.maxElements)
            return QStringLiteral("over %1 elements").arg(budget.maxElements);
        if (ownAttributes > budget.maxAttributesPerElement)
            return QStringLiteral("an element <%1> with over %2 attributes")
                .arg(QString::fromLatin1(tag.left(40)))
                .arg(budget.maxAttributesPerElement);
        attributes += ownAttributes;
        if (attributes > budget.maxAttributes)
            return QStringLiteral("over %1 attributes").arg(budget.maxAttributes);
        // Only elements that can nest raise the depth: "<div><div><p><p>" reaches 2.
        if (!selfClosing && !isVoidOrSelfEnding(tag) && ++depth > budget.maxDepth)
            return QStringLiteral("elements nested over %1 deep").arg(budget.maxDepth);
        // Content is skipped up to the case-insensitive "</name". That closing tag is then read on
        // the next pass and lowers the depth.
        if (isRawText(tag)) {
            // Their text is no markup: "<" in a script starts nothing.
            const QByteArray end = "</" + tag;
            qsizetype close = i;
            while ((close = html.indexOf('<', close)) >= 0 && html.mid(close, end.size()).toLower() != end) ++close;
            // An unclosed raw-text element ends the scan.
            i = close < 0 ? n : close;
        }
    }
    return {};
}

ConvertedPage convertPage(const QString& text, const LinkRewriter& rewriter, const PageBudget& budget)
{
    // These UTF-8 bytes are what gumbo parses and what every patch offset indexes, so both steps
    // must use this one array.
    const QByteArray source = text.toUtf8();
    // Pages over budget are turned away before gumbo ever sees them.
    if (const QString problem = budgetProblem(source, budget); !problem.isEmpty()) {
        ConvertedPage over;
        over.overBudget = problem;
        return over;
    }
    // The temporary Converter lives only for run, which returns the page by value, so its
    // references to source and rewriter stay valid.
    return Converter(source, rewriter, budget.maxMilliseconds).run();
}

}  // namespace kelvor::importing
