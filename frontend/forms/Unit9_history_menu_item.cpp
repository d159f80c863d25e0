#include "forms/Unit9_history_menu_item.h"

#include "forms/Unit1_main_window.h"
#include "widgets/controls.h"
#include "widgets/qt_text.h"

namespace tessw {

THistoryMenuItem::THistoryMenuItem(QObject* owner, std::size_t index, const std::string& netlist)
    : QAction(owner), index(index) {
    setText('&' + QString::number(index + 1) + ' ' + toQt(netlist).replace("&", "&&"));
    onEvent(this, &QAction::triggered, this, &THistoryMenuItem::Click);
}

void THistoryMenuItem::Click() {
    mainForm->selectHistoryEntry(index);
    mainForm->hideFileManager();
}

} // namespace tessw
