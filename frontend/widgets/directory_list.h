#pragma once

#include <QComboBox>
#include <QTreeWidget>

#include <string>

namespace tessw {

/// The tree of all directories, read as it is unfolded. The highlighted one is its directory.
class DirectoryListBox : public QTreeWidget {
    Q_OBJECT

public:
    explicit DirectoryListBox(QWidget* parent);

    /// The absolute path of the highlighted directory.
    std::string directory() const;

    /// Reads the tree afresh and unfolds it down to the path. Ignores what is no directory.
    void setDirectory(const std::string& path);

signals:
    void directoryChanged();

protected:
    void showEvent(QShowEvent* event) override;
};

/// The places that stand for drives, the root and the home directory, tied to a directory list:
/// choosing one goes there, and the one that holds the list's directory is shown.
class DriveComboBox : public QComboBox {
public:
    DriveComboBox(DirectoryListBox* list, QWidget* parent);

private:
    void showDriveOf(const std::string& directory);
};

} // namespace tessw
