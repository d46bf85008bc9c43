// The five text windows: the read-me, the image credits and the three
// explanation windows of the main window's pages. They are one family: each
// holds a single read-only, wrapping, vertically scrolling text area locked to
// the four edges of the window, showing one built-in text. The members differ
// only in their design values (TextWindowDesign) and their texts.
#pragma once

#include "toolkit/Window.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace tk {
class TextArea;
}

// The design values of one text window: the window itself and its text area.
struct TextWindowDesign {
    tk::WindowDesign window;
    QString areaName;        // the text area's control name
    QRect area;              // its place and size in the designed window
    bool border = true;
    QColor textColour;
    QColor backgroundColour;
    QString (*text)() = nullptr; // the window's built-in text
};

// The common base of the family: builds the window and its text area from
// the design values that each member passes in.
class TextWindow : public tk::Window {
    Q_OBJECT
public:
    explicit TextWindow(const TextWindowDesign& design);

    void Layout() override;
    void CreateControls() override;

    // The window's one text area.
    tk::TextArea* textArea() const;

private:
    void _CreateControls0();

    const TextWindowDesign& textDesign_;
};

// A member of the family: a window class of its own, so that each has its one
// open instance, named after its class and built from its class's design.
template <class Self>
class TextWindowOf : public TextWindow {
public:
    TextWindowOf()
        : TextWindow(Self::design())
    {
        setObjectName(QLatin1String(Self::staticMetaObject.className()));
    }
};

class YearLengthDialog : public TextWindowOf<YearLengthDialog> {
    Q_OBJECT
public:
    static const TextWindowDesign& design();
    tk::TextArea* EditField11() const { return textArea(); }
};

class DatasetDefinitionsDialog : public TextWindowOf<DatasetDefinitionsDialog> {
    Q_OBJECT
public:
    static const TextWindowDesign& design();
    tk::TextArea* EditField1111() const { return textArea(); }
};

class WeightMassDialog : public TextWindowOf<WeightMassDialog> {
    Q_OBJECT
public:
    static const TextWindowDesign& design();
    tk::TextArea* EditField11() const { return textArea(); }
};

class CreditsWindow : public TextWindowOf<CreditsWindow> {
    Q_OBJECT
public:
    static const TextWindowDesign& design();
    tk::TextArea* EditField1() const { return textArea(); }
};

class ReadMeWindow : public TextWindowOf<ReadMeWindow> {
    Q_OBJECT
public:
    static const TextWindowDesign& design();
    tk::TextArea* EditField1() const { return textArea(); }
};

// The open window of each class, or a new one built from its design.
namespace instance {
::YearLengthDialog* YearLengthDialog();
::DatasetDefinitionsDialog* DatasetDefinitionsDialog();
::WeightMassDialog* WeightMassDialog();
::CreditsWindow* CreditsWindow();
::ReadMeWindow* ReadMeWindow();
} // namespace instance
