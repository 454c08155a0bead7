// An imported page: any bytes are decoded and converted without a crash,
// and the converted page is again a page the converter takes.
#include "import/pageconverter.h"
#include "import/pagetext.h"

#include <QHashFunctions>

#include <cstdint>
#include <cstdlib>

using namespace kelvor::importing;

namespace {

// Each address is kept, replaced or missing by its hash, so all three paths run.
LinkRewrite rewrite(const QString& url)
{
    switch (qHash(url) % 3) {
    case 0: return {LinkRewrite::Keep, {}};
    case 1: return {LinkRewrite::Replace, QStringLiteral("../imported/") + url.left(40)};
    default: return {LinkRewrite::Missing, {}};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const PageText text = decodePage(bytes);
    const ConvertedPage page = convertPage(text.text, rewrite);
    (void)convertPage(QString::fromUtf8(page.html), rewrite);
    return 0;
}
