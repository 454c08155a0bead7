#pragma once

#include <QString>

#include <optional>

namespace kelvor {

// The user's zoom of the document area, `documentzoom.ini` in the user's
// settings folder: one line, the zoom as a whole percentage, then CR LF.
// A file of its own, so the three-line view settings file keeps its format.
class ZoomSettingsFile {
public:
    explicit ZoomSettingsFile(QString path) : m_path(std::move(path)) {}

    // In the user's configuration folder, beside the view settings file.
    static QString defaultPath();
    // The zoom file in the folder of the view settings file `viewSettingsPath`.
    static QString besideViewSettings(const QString& viewSettingsPath);

    const QString& path() const { return m_path; }

    // The stored percentage; nothing when the file is missing, unreadable or
    // holds no positive whole number. The view holds it within its bounds.
    std::optional<int> readPercent() const;
    // Replaces the file; false when it could not be written (the old file is
    // then kept) or the percentage is not positive.
    bool storePercent(int percent) const;

private:
    QString m_path;
};

}  // namespace kelvor
