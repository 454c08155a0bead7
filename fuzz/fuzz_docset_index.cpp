// A docset's index (docSet.dsidx) as any bytes: a small docset is read with
// it, giving a catalogue or a clear refusal, never a crash.
#include "fuzzinput.h"

#include "import/importerror.h"
#include "import/importsource.h"

namespace {

// The docset around the index, written once: two pages the entries may name.
QString docsetRoot()
{
    static const QString root = [] {
        const uint8_t none = 0;
        const QString anyFile = kelvor::fuzz::inputFile("unused", &none, 0);
        const QString docset = QFileInfo(anyFile).path() + QStringLiteral("/Sample.docset");
        const QString documents = docset + QStringLiteral("/Contents/Resources/Documents");
        QDir().mkpath(documents + QStringLiteral("/a"));
        for (const char* page : {"/index.html", "/a/b.html"}) {
            QFile file(documents + QLatin1String(page));
            if (!file.open(QIODevice::WriteOnly)) std::abort();
            file.write("<html><head><title>page</title></head><body><pre>code</pre></body></html>");
        }
        return docset;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString root = docsetRoot();
    QFile index(root + QStringLiteral("/Contents/Resources/docSet.dsidx"));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    index.write(reinterpret_cast<const char*>(data), qint64(size));
    index.close();
    try {
        (void)kelvor::importing::readImportSource(root);
    } catch (const kelvor::importing::ImportError&) {
        // a damaged index is refused with its reason
    }
    return 0;
}
