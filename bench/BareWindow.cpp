#include "BareWindow.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QTabWidget>

namespace {

constexpr int pageCount = 4;
constexpr int labelsPerPage = 8;
constexpr int popupsPerPage = 4;

void fillPage(QWidget* page, int index)
{
    for (int i = 0; i < labelsPerPage; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1 of page %2").arg(i + 1).arg(index + 1), page);
        label->setGeometry(16 + (i % 2) * 280, 40 + (i / 2) * 70, 260, 20);
    }
    for (int i = 0; i < popupsPerPage; ++i) {
        auto* popup = new QComboBox(page);
        for (int row = 0; row < 12; ++row)
            popup->addItem(QStringLiteral("Choice %1").arg(row + 1));
        popup->setGeometry(16 + (i % 2) * 280, 64 + (i / 2) * 140, 150, 22);
    }
}

} // namespace

BareWindow::BareWindow(int page)
{
    setWindowTitle(QStringLiteral("Bare"));
    QMenuBar* bar = menuBar();
    for (const char* title : {"File", "Edit", "Help"}) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 4; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i + 1));
    }
    auto* content = new QWidget;
    content->setFixedSize(575, 430);
    setCentralWidget(content);
    tabs_ = new QTabWidget(content);
    tabs_->setGeometry(-7, 6, 590, 457);
    for (int i = 0; i < pageCount; ++i) {
        auto* p = new QWidget;
        fillPage(p, i);
        tabs_->addTab(p, QStringLiteral("Page %1").arg(i + 1));
    }
    field_ = new QLineEdit(tabs_->widget(0));
    field_->setGeometry(189, 330, 87, 22);
    picture_ = new QLabel(tabs_->widget(1));
    picture_->setGeometry(213, 220, 150, 150);
    caption_ = new QLabel(tabs_->widget(1));
    caption_->setGeometry(213, 374, 139, 50);
    tabs_->setCurrentIndex(page >= 0 && page < pageCount ? page : 0);
}

void BareWindow::showDropped(int world)
{
    QImage image(155, 155, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv((world * 37) % 360, 200, 200));
    picture_->setPixmap(QPixmap::fromImage(image.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    caption_->setText(QStringLiteral("World %1\nRadius: %2 km").arg(world).arg(1000 + world * 10));
}
