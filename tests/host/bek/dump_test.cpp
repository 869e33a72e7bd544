// The model dump of a small model holding one of everything.
#include "bek_fixture.h"

namespace {

using bek_test::BekFixture;
using BekDump = BekFixture;

// The expected text below uses ids as plain numbers. They hold because the fixture resets the host
// first, so nodes, elements, sections and groups each count from 1; adding or reordering a call
// here shifts them.
TEST_F(BekDump, ASmallModelDumpsEveryRecordInIdOrder) {
    int pipe = 0, rect = 0;
    libBEK::AddBraceDef_CirclePipe(89, 80, 5, pipe);
    libBEK::AddColumnDef_Rectangle(400, 400, 6, rect);
    // The group number travels as text in TELO_ID, and the dump lists a group by the elements
    // carrying it: the two braces give group 1 its elements 1 and 2, while the column has no
    // TELO_ID and joins no group.
    const int g = libBEK::GetId();
    const libBEK::PropertyMap map = {{"TELO", "CreateModel"}, {"TELO_ID", std::to_string(g)}};
    const libBEK::SpBracMap releases = {{"SpBrac", {0, 1, 0, -70104}}};
    // In doubles 0.1 + 0.2 - 0.3 is about 5.6e-17, not zero. Node 2 must still print x as 0.0, and
    // the next brace, which starts at an exact 0, must share that node.
    const int b1 = libBEK::AddBrace1({0, 0, 0}, {0.1 + 0.2 - 0.3, 2000, 0}, pipe, 0, map, nullptr);
    libBEK::AddBrace1({0, 2000, 0}, {0, 2000, 1500}, pipe, 90, map, &releases);
    // The -0.0 has to print without its sign. 3000 is the level of the top, which puts node 5 at z
    // 3000, and it is also kept as the third of the hostIntegers.
    const int c =
        libBEK::AddColumn1({-0.0, 4000, 0}, rect, 1, 2, 3000, 0, {{"TELO_CT", "ColumnBeamFrame"}}, nullptr)
            .at(0);
    // Typed values keep their type in the dump, 30.0 for the double and 0 for the integer, and a
    // zero is still written. Keys are sorted, so GANGH comes first although it is set second.
    libBEK::SetProperty_DOUBLE(c, L"HNTDJ", 30);
    libBEK::SetProperty_INT(c, L"GANGH", 0);
    libBEK::AddProperty_TELO_Flag(1, "TBSupport", "1");
    libBEK::AddProperty_TELO_Json2(1, "TELO_ID:1", "Config", "GJModel", "Origin", "0,0,0;0,2000,0;");
    libBEK::SetPropertyHightLight(b1, true);
    const double f[9] = {1.2, 1.4, 0, 0, 0, 0, 0, 0, 0};
    libBEK::AddPMByName("D11k", f, 1, 0, 0, 0);
    // The host vector's third entry is the vertical load, positive downward: fz is its negative.
    libBEK::AddNodeLoad({0, 2000, 1500}, {"D11k", "附加重量"}, {{0.5, 0, 2, 0}, {0, 0, 0.25, 0}});
    // No node lies here, so the dump shows node 0, the unattached mark and the point itself. The
    // model holds one entry per call and the dump splits it by case: the first call gives ids 1
    // and 2, this one id 3.
    libBEK::AddNodeLoad({9, 9, 9}, {"D11k"}, {{1, 0, 0, 0}});
    // The comparison is of the whole text, so key order, number format and the final newline count
    // too.
    EXPECT_EQ(host::testing::modelJson(), R"({
  "elementLines" : 
  [
    {
      "id" : 1,
      "nodes" : [ 1, 2 ]
    },
    {
      "id" : 2,
      "nodes" : [ 2, 3 ]
    }
  ],
  "elements" : 
  [
    {
      "angle" : 0.0,
      "highlighted" : true,
      "id" : 1,
      "nodes" : [ 1, 2 ],
      "properties" : 
      {
        "TELO" : "CreateModel",
        "TELO_ID" : "1"
      },
      "section" : 1,
      "type" : "brace"
    },
    {
      "angle" : 90.0,
      "id" : 2,
      "nodes" : [ 2, 3 ],
      "properties" : 
      {
        "TELO" : "CreateModel",
        "TELO_ID" : "1"
      },
      "releases" : 
      {
        "SpBrac" : [ 0.0, 1.0, 0.0, -70104.0 ]
      },
      "section" : 1,
      "type" : "brace"
    },
    {
      "angle" : 0.0,
      "hostIntegers" : [ 1, 2, 3000 ],
      "id" : 3,
      "nodes" : [ 4, 5 ],
      "properties" : 
      {
        "TELO_CT" : "ColumnBeamFrame"
      },
      "section" : 2,
      "type" : "column",
      "typedProperties" : 
      {
        "GANGH" : 0,
        "HNTDJ" : 30.0
      }
    }
  ],
  "groups" : 
  [
    {
      "elements" : [ 1, 2 ],
      "id" : 1
    }
  ],
  "loadCases" : 
  [
    {
      "a" : 0.0,
      "b" : 0.0,
      "c" : 0.0,
      "factors" : [ 1.2, 1.4, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 ],
      "id" : 1,
      "kind" : 1,
      "name" : "D11k"
    }
  ],
  "nodeLoads" : 
  [
    {
      "call" : 1,
      "case" : "D11k",
      "fx" : 0.5,
      "fy" : 0.0,
      "fz" : -2.0,
      "id" : 1,
      "mx" : 0.0,
      "my" : 0.0,
      "mz" : 0.0,
      "node" : 3
    },
    {
      "call" : 1,
      "case" : "附加重量",
      "fx" : 0.0,
      "fy" : 0.0,
      "fz" : -0.25,
      "id" : 2,
      "mx" : 0.0,
      "my" : 0.0,
      "mz" : 0.0,
      "node" : 3
    },
    {
      "call" : 2,
      "case" : "D11k",
      "fx" : 1.0,
      "fy" : 0.0,
      "fz" : 0.0,
      "id" : 3,
      "mx" : 0.0,
      "my" : 0.0,
      "mz" : 0.0,
      "node" : 0,
      "unattached" : true,
      "x" : 9.0,
      "y" : 9.0,
      "z" : 9.0
    }
  ],
  "nodes" : 
  [
    {
      "id" : 1,
      "properties" : 
      {
        "TBSupport" : "1",
        "TELO_ID:1" : 
        {
          "Config" : "GJModel",
          "Origin" : "0,0,0;0,2000,0;"
        }
      },
      "x" : 0.0,
      "y" : 0.0,
      "z" : 0.0
    },
    {
      "id" : 2,
      "x" : 0.0,
      "y" : 2000.0,
      "z" : 0.0
    },
    {
      "id" : 3,
      "x" : 0.0,
      "y" : 2000.0,
      "z" : 1500.0
    },
    {
      "id" : 4,
      "x" : 0.0,
      "y" : 4000.0,
      "z" : 0.0
    },
    {
      "id" : 5,
      "x" : 0.0,
      "y" : 4000.0,
      "z" : 3000.0
    }
  ],
  "sections" : 
  [
    {
      "id" : 1,
      "inner" : 80.0,
      "kind" : "bracePipe",
      "material" : 5,
      "outer" : 89.0
    },
    {
      "height" : 400.0,
      "id" : 2,
      "kind" : "columnRectangle",
      "material" : 6,
      "width" : 400.0
    }
  ]
}
)");
    // A load that finds no node is accepted input, not a violation.
    EXPECT_TRUE(violations().empty());
}

} // namespace
