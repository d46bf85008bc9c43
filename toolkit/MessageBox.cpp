#include "toolkit/MessageBox.h"
#include "toolkit/Guard.h"

#include <QApplication>
#include <QMessageBox>

namespace tk {

namespace {
MessageResponder& responder()
{
    static MessageResponder r;
    return r;
}
} // namespace

void setMessageResponder(MessageResponder r)
{
    responder() = std::move(r);
}

void MsgBox(const QString& text)
{
    if (responder()) {
        responder()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void reportEscapedError(const QString& what)
{
    QString text = QStringLiteral("An unexpected error occurred");
    if (!what.isEmpty())
        text += QStringLiteral(": ") + what;
    text += QStringLiteral(". The program will go on.");
    MsgBox(text);
}

} // namespace tk
