#pragma once

#include <QWidget>

namespace tessw {

/// Tessel's artwork. It is drawn, not loaded, so that it is sharp at every scale.
class Picture : public QWidget {
public:
    enum class Motif {
        /// Sixteen tiles, after the points of a signal constellation.
        Emblem,
        /// The emblem with the name and a sampled signal.
        Banner
    };

    Picture(Motif motif, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Motif motif;
};

} // namespace tessw
