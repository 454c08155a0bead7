// The reading bookmark: any bytes give no bookmark or one whose node code
// is the parent's code and four more characters.
#include "fuzzinput.h"

#include "catalogue/readingbookmark.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = kelvor::fuzz::inputFile("bookmark.ini", data, size);
    const kelvor::BookmarkFile file = kelvor::readBookmarkFile(path);
    if (file.state == kelvor::BookmarkFileState::Present &&
        file.bookmark.nodeCode.size() != file.bookmark.parentCode.size() + 4)
        std::abort();
    return 0;
}
