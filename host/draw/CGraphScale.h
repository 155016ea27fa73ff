#pragma once
/// @file CGraphScale.h

/// A depth axis of a host graph: device y to depth and back.
class CGraphScale {
public:
    virtual ~CGraphScale() = default;
    /// Device y to depth.
    virtual double toLy(int y) const = 0;
    /// Depth to device y.
    virtual int toDy(double depth) const = 0;
};

/// A linear depth axis: depth d0 at device y0, unitsPerPixel depth units per pixel.
class CLinearGraphScale : public CGraphScale {
public:
    CLinearGraphScale(int y0, double d0, double unitsPerPixel) : m_y0(y0), m_d0(d0), m_k(unitsPerPixel) {}
    double toLy(int y) const override { return m_d0 + (y - m_y0) * m_k; }
    int toDy(double depth) const override;

private:
    int m_y0;
    double m_d0;
    double m_k;
};
