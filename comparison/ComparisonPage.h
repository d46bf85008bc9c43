// The page that holds the three comparison boxes, each with the label under it
// that names the world it shows. The window holding the page provides this; a
// drop on a box finds it among the open windows, so the boxes need not know
// which window they live in.
#pragma once

#include <QObject>
#include <cstddef>

namespace tk {
class Label;
}
class compareCanvas;

class ComparisonPage {
public:
    virtual ~ComparisonPage() = default;
    // Box k (0 to 2) and the label under it; null when missing.
    virtual compareCanvas* comparisonBox(std::size_t k) const = 0;
    virtual tk::Label* comparisonLabel(std::size_t k) const = 0;
};

Q_DECLARE_INTERFACE(ComparisonPage, "com.tamsora.orbivox.ComparisonPage")
