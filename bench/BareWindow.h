// The bare program's window: plain Qt widgets in the shape of the main window
// (575 x 430, a menu bar, a tab panel of four pages, each with a dozen labels
// and pop-ups), the yardstick the benchmarks measure Orbivox against. The first
// page also holds a line edit, the second a picture box that takes a drop.
// With the weight page's content, the first page shows instead what Orbivox's
// weight page shows at start, in plain Qt: its texts in the same fonts and
// sizes, its pop-ups' rows and the picture of Mars.
#pragma once

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QTabWidget;

class BareWindow : public QMainWindow {
public:
    explicit BareWindow(int page = 0, bool weightContent = false);

    QTabWidget* tabs() const { return tabs_; }
    QLineEdit* field() const { return field_; }
    // What a drop of a world does here: a picture and a caption.
    void showDropped(int world);

private:
    QTabWidget* tabs_;
    QLineEdit* field_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* caption_ = nullptr;
};
