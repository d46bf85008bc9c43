// The bare program: its window on the page given as the first argument.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0);
    window.show();
    return QApplication::exec();
}
