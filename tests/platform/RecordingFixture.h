#pragma once
// A DC drawing onto a recording backend, with the view's zoom mapping at hand.

#include "platform/CDC.h"
#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <memory>

class RecordingDCTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>();
    CDC dc{rec};

    /// The plot view's mapping: dpi device pixels for 9600 / zoom logical units.
    static void Zoom(CDC& target, int zoom, int dpi = 96)
    {
        target.SetMapMode(MM_ANISOTROPIC);
        target.SetViewportExt(dpi, dpi);
        target.SetWindowExt(9600 / zoom, 9600 / zoom);
    }
    void Zoom(int zoom, int dpi = 96) { Zoom(dc, zoom, dpi); }

    std::vector<DCRecord> Drawn() const { return rec->Primitives(); }
    /// The single primitive drawn so far; fails the test otherwise.
    DCRecord Only() const
    {
        const auto p = rec->Primitives();
        EXPECT_EQ(p.size(), 1u) << rec->Listing();
        return p.empty() ? DCRecord{} : p.back();
    }
};
