#include "widgets/directory_list.h"

#include "core/file_filter.h"
#include "core/text.h"
#include "core/utils.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "widgets/qt_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>

namespace tessw {
namespace {

const std::string ROOT(1, PATH_SEPARATOR);

std::string pathOf(const QTreeWidgetItem* item) {
    const std::string name = fromQt(item->text(0));
    return item->parent() ? resolvePath(pathOf(item->parent()), name) : name;
}

QTreeWidgetItem* addDirectory(QTreeWidgetItem* parent, const std::string& name) {
    auto* item = new QTreeWidgetItem(parent, {toQt(name)});
    item->setIcon(0, QApplication::style()->standardIcon(QStyle::SP_DirIcon));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void readSubdirectories(QTreeWidgetItem* item) {
    if (item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    for (const std::string& name : sortedNames(pathOf(item), EntryKind::Directory))
        addDirectory(item, name);
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

/// The item of a subdirectory. It is added when its parent can be entered but not listed.
QTreeWidgetItem* subdirectory(QTreeWidgetItem* parent, const std::string& name) {
    readSubdirectories(parent);
    const QString text = toQt(name);
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return addDirectory(parent, name);
}

} // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this, readSubdirectories);
    connect(this, &QTreeWidget::currentItemChanged, this, &DirectoryListBox::directoryChanged);
}

std::string DirectoryListBox::directory() const {
    return currentItem() ? pathOf(currentItem()) : ROOT;
}

void DirectoryListBox::setDirectory(const std::string& path) {
    const std::optional<std::string> real = realDirectory(path);
    if (!real)
        return;
    clear();
    QTreeWidgetItem* item = addDirectory(invisibleRootItem(), ROOT);
    for (const std::string& name : splitAt(PATH_SEPARATOR, real->substr(ROOT.size())))
        item = subdirectory(item, name);
    for (QTreeWidgetItem* step = item; step; step = step->parent())
        step->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item, PositionAtCenter);
}

void DirectoryListBox::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    scrollToItem(currentItem(), PositionAtCenter);
}

DriveComboBox::DriveComboBox(DirectoryListBox* list, QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), toQt(ROOT));
    if (const auto home = realDirectory(getVariable("HOME")); home && *home != ROOT)
        addItem(style()->standardIcon(QStyle::SP_DirHomeIcon), toQt(*home));

    connect(this, &QComboBox::textActivated, list,
            [list](const QString& drive) { list->setDirectory(fromQt(drive)); });
    connect(list, &DirectoryListBox::directoryChanged, this,
            [this, list] { showDriveOf(list->directory()); });
}

void DriveComboBox::showDriveOf(const std::string& directory) {
    for (int i = 0; i < count(); ++i)
        if (withTrailingBackslash(directory).starts_with(
                withTrailingBackslash(fromQt(itemText(i)))))
            setCurrentIndex(i);
}

} // namespace tessw
