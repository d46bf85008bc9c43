#include "toolkit/MessageBox.h"
#include "toolkit/Guard.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace tk {

namespace {
MessageResponder& responder()
{
    static MessageResponder r;
    return r;
}
bool& unattendedSession()
{
    static bool unattended = false;
    return unattended;
}

// One line on standard error: the program's name, then the text with its line
// breaks made spaces.
void writeToStandardError(const QString& text)
{
    QString line = QCoreApplication::applicationName() + QStringLiteral(": ") + text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
} // namespace

void setUnattended(bool unattended)
{
    unattendedSession() = unattended;
}

void setMessageResponder(MessageResponder r)
{
    responder() = std::move(r);
}

void MsgBox(const QString& text)
{
    if (unattendedSession()) {
        writeToStandardError(text);
        return;
    }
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
