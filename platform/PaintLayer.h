#pragma once
/// @file PaintLayer.h

/// One layer of a paint of a plot's client area that is cut into layers,
/// each painted on its own and then laid over the ones before it in order.
/// The cut runs through the items (curves) of one column (track): a layer
/// draws the items [firstItem, endItem) of that column; the first layer
/// also draws everything the whole paint draws before them, the last one
/// everything after. The layers of a column together draw what the whole
/// paint draws, in its order. A layer that is not the first runs the steps
/// before its own items muted, so that its items start from the state the
/// whole paint gives them.
struct PaintLayer {
    int column = 0;
    int firstItem = 0;
    int endItem = 0;
    bool first = true;
    bool last = true;
};
