#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvor {

// Message and input boxes. The window uses a Qt implementation; tests use a
// scripted one so that no test ever blocks on a modal box.
class Prompter {
public:
    virtual ~Prompter() = default;
    // A message box without a title and with an OK button.
    virtual void message(const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // An input box titled "澄溪宸笺" (unless `title` is given); nothing when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& initial = {},
                                         const QString& title = {}) = 0;
    // A question answered by one of `answers` (buttons beside a cancel
    // button): the index of the answer picked, nothing when cancelled.
    virtual std::optional<int> choose(const QString& text, const QStringList& answers) = 0;
    // A file to write, chosen in a save box titled `title` that starts at the
    // path `suggested` and lists the files that `filter` names (as
    // "PDF 文件 (*.pdf)"); it asks before an existing file is replaced.
    // Nothing when cancelled.
    virtual std::optional<QString> saveFileName(const QString& title, const QString& suggested,
                                                const QString& filter) = 0;
};

}  // namespace kelvor
