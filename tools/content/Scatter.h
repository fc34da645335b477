#pragma once

#include <QtGlobal>

// A small fixed pseudo-random walk, so scattered decoration lands in the same place every time.
class Scatter
{
  public:
    explicit Scatter(quint32 start) : state_(start) {}
    qreal unit()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / qreal(1 << 24);
    }
    qreal between(qreal low, qreal high) { return low + (high - low) * unit(); }

  private:
    quint32 state_;
};
