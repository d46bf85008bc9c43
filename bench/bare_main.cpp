// The bare program: its window on the page given as the first argument; with
// "weight-content" as the second, its first page shows the weight page's content.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    BareWindow window(arguments.value(1).toInt(), arguments.value(2) == QLatin1String("weight-content"));
    window.show();
    return QApplication::exec();
}
