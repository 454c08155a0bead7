#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kelvor::importing {

// What becomes of one address found in a page.
struct LinkRewrite {
    enum Kind {
        Keep,     // external or in-page: left as written
        Replace,  // pointed at imported material: `value` is its new address
        Missing,  // pointed at nothing that was imported
    };
    Kind kind = Keep;
    QString value;
};

// Decides for one address (as written in the page, entities decoded).
using LinkRewriter = std::function<LinkRewrite(const QString& url)>;

// A page made ready for the library.
struct ConvertedPage {
    QByteArray html;         // UTF-8, declared as such
    QString title;           // the <title> text, blanks simplified
    QString heading;         // the first h1…h6, blanks simplified
    QString mark;            // visible text without scripts, styles and navigation
    int sourceParagraphs = 0;
    int missingLinks = 0;
    QString overBudget;      // why the page was left out (nothing else set); empty when converted
};

// What one page may cost. The parser slows down with the square of the
// nesting depth and of the attributes of one element (20 000 nested elements
// take it 20 s), so pages past these are left out before they are parsed;
// no documentation page comes near them.
struct PageBudget {
    qsizetype maxBytes = 20 * 1024 * 1024;
    qint64 maxElements = 500'000;
    int maxDepth = 2'000;
    int maxAttributesPerElement = 2'000;
    qint64 maxAttributes = 1'000'000;
    qint64 maxMilliseconds = 20'000;  // for the conversion after the parse; 0: no limit
};

// Why `html` (UTF-8) is over `budget`, or empty. Counts without parsing:
// elements, attributes, and the depth of elements that are not closed
// implicitly (the ones that make the parser slow).
QString budgetProblem(const QByteArray& html, const PageBudget& budget);

// Rewrites one page: its addresses through `rewriter`, its code blocks
// (<pre>, and the line blocks some generators write instead) into the
// library's source paragraphs, and its charset declaration to UTF-8. Its
// scripts are dropped: a documentation set's scripts serve its online
// search and have nothing to do in the library. Everything else keeps its
// bytes, so the page looks as it did. A page over `budget` comes back with
// `overBudget` set. Depends on nothing but its input.
ConvertedPage convertPage(const QString& text, const LinkRewriter& rewriter, const PageBudget& budget = {});

}  // namespace kelvor::importing
