#include "forms/forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    return tessw::WinMain();
}
