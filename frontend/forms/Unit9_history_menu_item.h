#pragma once

#include <QAction>

#include <string>

namespace tessw {

class TForm1_Application_;

/// An item of File > History, which brings its entry back into the project fields.
class THistoryMenuItem : public QAction {
public:
    /// The item for the history entry with this index, counted from 0, and this netlist.
    THistoryMenuItem(QObject* owner, std::size_t index, const std::string& netlist);

    void setMainForm(TForm1_Application_* form) { mainForm = form; }

private:
    void Click();

    std::size_t index;
    TForm1_Application_* mainForm = nullptr;
};

} // namespace tessw
