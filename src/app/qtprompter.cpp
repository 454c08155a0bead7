/*
 * Shows the program's prompts as Qt dialogs, with each method first checking the mode fixed at
 * construction. In unattended mode a method prints its text to stderr and gives the negative
 * answer (nothing, false or nullopt) without opening a box. In interactive mode it runs a modal
 * box over the window set by setDialogParent; that QPointer is null until a window is set, and
 * again after the window is destroyed.
 */
#include "qtprompter.h"

#include "console.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kelvor {

QtPrompter::QtPrompter(Mode mode) : m_mode(mode) {}

QtPrompter::Mode QtPrompter::modeFromEnvironment()
{
    // Only the integer value 1 selects unattended. qEnvironmentVariableIntValue yields 0 for an
    // unset or non-numeric variable, so values such as "true" leave the program interactive.
    return qEnvironmentVariableIntValue("KELVOR_UNATTENDED") == 1 ? Mode::Unattended : Mode::Interactive;
}

void QtPrompter::message(const QString& text)
{
    if (m_mode == Mode::Unattended) {
        printToStderr(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtPrompter::confirm(const QString& text)
{
    if (m_mode == Mode::Unattended) {
        printToStderr(text);
        return false;
    }
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // Yes is the default button, so Enter confirms; closing the box any other way counts as No.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& initial, const QString& title)
{
    if (m_mode == Mode::Unattended) {
        printToStderr(prompt);
        return std::nullopt;
    }
    QInputDialog dialog(m_parent);
    // An empty title falls back to the fixed kInputTitle, read as UTF-8.
    dialog.setWindowTitle(title.isEmpty() ? QString::fromUtf8(kInputTitle) : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    // Cancel or closing the dialog gives nullopt, which stays distinct from an accepted empty
    // text.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace kelvor

namespace kelvor {

std::optional<int> QtPrompter::choose(const QString& text, const QStringList& answers)
{
    if (m_mode == Mode::Unattended) {
        printToStderr(text);
        return std::nullopt;
    }
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, m_parent);
    QList<QAbstractButton*> buttons;
    // Buttons are kept in answer order, so the clicked button's position in this list is the
    // answer's index. For example, answers {"A","B"} and a click on B give 1.
    for (const QString& answer : answers) buttons << box.addButton(answer, QMessageBox::AcceptRole);
    // The Cancel button is not in the list, so Escape or Cancel gives index -1 and then nullopt.
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    // The first answer becomes the default; with no answers, only Cancel is offered.
    if (!buttons.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.constFirst()));
    box.exec();
    const qsizetype picked = buttons.indexOf(box.clickedButton());
    if (picked < 0) return std::nullopt;
    return int(picked);
}

std::optional<QString> QtPrompter::saveFileName(const QString& title, const QString& suggested, const QString& filter)
{
    if (m_mode == Mode::Unattended) {
        printToStderr(title);
        return std::nullopt;
    }
    QFileDialog dialog(m_parent, title);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    const QString suffix = QFileInfo(suggested).suffix();
    // A suggested "notes.txt" makes "txt" the default suffix, which the dialog appends when the
    // user types a name without one.
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace kelvor
