/*
 * Parses a small LAS text, formats the resulting log as a report and looks for the expected pieces
 * in it. Matching pieces rather than the whole report leaves the rest of the wording free to
 * change.
 */
#include "host/welllog/WellLogInfo.h"
#include "host/welllog/CWellLog.h"
#include "host/welllog/las/LasReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WellLogInfo, ListsHeaderCurvesRangesRowsAndWarnings)
{
    // STOP says 103 while the last row is at 102, and EMPTY holds nothing but the NULL value,
    // -999.25.
    const std::string text = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 100 :\n STOP.M 103 :\n STEP.M 1 :\n"
                             " NULL. -999.25 :\n WELL. W-7 : WELL\n COMP. ACME : COMPANY\n"
                             "~C\n DEPT.M : depth\n GR.GAPI : gamma ray\n EMPTY.V : never logged\n"
                             "~P\n BHT.DEGC 35.5 : bottom hole temperature\n"
                             "~Other\n Logged by night.\n Tool re-run.\n"
                             "~Tops_Definition\n TOPN.  : top name\n"
                             "~A\n100 40 -999.25\n101 75.5 -999.25\n102 12 -999.25\n";
    LasResult r = LasReader::ReadText(text, "w7.las");
    ASSERT_TRUE(r.ok) << r.error.Format();
    CWellLog log;
    log.SetTable(std::move(r.data));
    const std::string info = FormatWellLogInfo(log);
    // GR runs from 12 to 75.5 over its three samples. The curves count as two because the index,
    // DEPT, is not one of them.
    for (const char* part :
         {"Well              W-7\n", "Company           ACME\n", "Index             DEPT M (depth)\n",
          "Start             100 M\n", "Rows              3\n", "Curves            2\n",
          "  GR    GAPI 12 to 75.5", "gamma ray", "  EMPTY V    no samples", "BHT.DEGC 35.5",
          "Other sections    2\n", "  ~Other (2 lines)\n", "  ~Tops_Definition (1 line)\n",
          "Warnings          0\n"})
        EXPECT_NE(info.find(part), std::string::npos) << "no \"" << part << "\" in\n" << info;
    EXPECT_EQ(info.find("Stop              103"), std::string::npos) << "the data's stop, 102, wins:\n"
                                                                     << info;
    // The range of GR is reported although the log's own extremes were never worked out.
    EXPECT_FALSE(log.HasMMX()) << "formatting leaves the log as it was";
}

} // namespace
