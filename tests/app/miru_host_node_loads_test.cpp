// The node loads that the preprocessing of the default and the bay session puts on the model: summed per
// conductor load case, they equal the assigned conductor loads at the hang points times the direction
// factors of the generation (the tension along the turned side direction, the vertical load, the added
// weight, the lateral wind split along X and Y), to 1e-9 relative.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Json::Value ParseJson(const std::string& text) {
    Json::Value root;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
    return root;
}

struct Record {
    double h = 0.0, r = 0.0, v = 0.0;
};

// One conductor load of the document, by its member texts.
struct Load {
    std::map<std::string, Record> records; // "D11k" ... "D32k"
    double angle = 0.0;
    double weight = 0.0;
};

Record ParseRecord(const std::string& text) {
    Record out;
    std::stringstream in(text);
    std::string label, h, r, v;
    std::getline(in, label, ',');
    std::getline(in, h, ',');
    std::getline(in, r, ',');
    std::getline(in, v, ',');
    out.h = std::stod(h);
    out.r = std::stod(r);
    out.v = std::stod(v);
    return out;
}

std::map<std::string, Load> LoadsByName(const Json::Value& document) {
    std::map<std::string, Load> loads;
    for (const Json::Value& object : document["objects"]) {
        const std::string cls = object["class"].asString();
        if (cls != "MIRU_BeamConductorLoad" && cls != "MIRU_GroundConductorLoad") continue;
        const Json::Value& m = object["members"];
        Load load;
        for (const char* key : {"D11k", "D12k", "D13k", "D21k", "D22k", "D31k", "D32k"})
            if (m.isMember(key)) load.records[key] = ParseRecord(m[key].asString());
        load.angle = std::stod(m["LineAngle"].asString());
        load.weight = std::stod(m["AddedWeight"].asString());
        loads[m["LoadName"].asString()] = load;
    }
    return loads;
}

struct Sum {
    double fx = 0.0, fy = 0.0, fz = 0.0;
};

std::map<std::string, Sum> SumsByCase(const Json::Value& model) {
    std::map<std::string, Sum> sums;
    for (const Json::Value& load : model["nodeLoads"]) {
        Sum& s = sums[load["case"].asString()];
        s.fx += load["fx"].asDouble();
        s.fy += load["fy"].asDouble();
        s.fz += load["fz"].asDouble();
    }
    return sums;
}

// The bay of both sessions: a beam along +X between two column tops with one left, one right and one
// vertical hang point, and `grounds` copies of a pipe ground-wire column with one hang point at angle 0
// (the other beams of a session carry no loads).
struct Bay {
    Load left, right, ground;
    int grounds = 2;
};

// The expected sums of every conductor case.
std::map<std::string, Sum> Expected(const Bay& bay) {
    // Left side direction: +Y turned by θ; right side: -Y turned by θ; ground wire: +X turned by θ.
    auto tension = [](const Load& load, const Record& rec, double sign, Sum& s) {
        s.fx += -sign * rec.h * std::sin(load.angle);
        s.fy += sign * rec.h * std::cos(load.angle);
        s.fz -= rec.r; // the vertical load acts downward: z up in model.json
    };
    auto ground = [&](const Record& rec, Sum& s) {
        s.fx += bay.grounds * rec.h * std::cos(bay.ground.angle);
        s.fy += bay.grounds * rec.h * std::sin(bay.ground.angle);
        s.fz -= bay.grounds * rec.r;
    };
    std::map<std::string, Sum> out;
    const std::map<std::string, std::string> records = {
        {"D11k", "D11k"}, {"D12k", "D12k"}, {"D13k", "D13k"}, {"D14k", "D13k"}, {"D22k", "D22k"}};
    for (const auto& [name, rec] : records) {
        Sum& s = out[name];
        tension(bay.left, bay.left.records.at(rec), 1.0, s);
        tension(bay.right, bay.right.records.at(rec), -1.0, s);
        ground(bay.ground.records.at(rec), s);
    }
    tension(bay.left, bay.left.records.at("D31k"), 1.0, out["D31k"]);
    tension(bay.right, bay.right.records.at("D31k"), -1.0, out["D31k"]);
    // The per-hang-point installation and maintenance cases carry the difference to the non-working phase.
    auto difference = [](const Load& load, const char* key) {
        Record d = load.records.at(key);
        d.h -= load.records.at("D22k").h;
        d.r -= load.records.at("D22k").r;
        return d;
    };
    tension(bay.left, difference(bay.left, "D21k"), 1.0, out["D21k(LP1)"]);
    tension(bay.right, difference(bay.right, "D21k"), -1.0, out["D21k(RP1)"]);
    tension(bay.left, difference(bay.left, "D32k"), 1.0, out["D32k(LP1)"]);
    tension(bay.right, difference(bay.right, "D32k"), -1.0, out["D32k(RP1)"]);
    // The right load's added weight hangs at the vertical point.
    out["附加重量"].fz = -bay.right.weight;
    // The lateral wind V × (cos θ × across + sin θ × along): along X for the beam's sides, across the wire
    // (+Y) for the ground wire.
    const double vl = bay.left.records.at("D11k").v, vr = bay.right.records.at("D11k").v;
    const double vg = bay.ground.records.at("D11k").v;
    const double wx = vl * std::fabs(std::cos(bay.left.angle)) + vr * std::fabs(std::cos(bay.right.angle)) +
                      bay.grounds * vg * std::fabs(std::sin(bay.ground.angle));
    const double wy = vl * std::fabs(std::sin(bay.left.angle)) + vr * std::fabs(std::sin(bay.right.angle)) +
                      bay.grounds * vg * std::fabs(std::cos(bay.ground.angle));
    out["+X侧向风压"].fx = wx;
    out["-X侧向风压"].fx = -wx;
    out["+Y侧向风压"].fy = wy;
    out["-Y侧向风压"].fy = -wy;
    return out;
}

void ExpectNear(double actual, double expected, const std::string& what) {
    EXPECT_LE(std::fabs(actual - expected), 1e-9 * std::max(1.0, std::fabs(expected)))
        << what << ": " << actual << " vs " << expected;
}

struct Case {
    const char* session;
    const char* project;
    const char* left;
    const char* right;
    int grounds; // placed copies of the ground-wire column, each with a row of its own
    // The distinct factors of the dead load in the basic combinations handed to the host: the bay switches
    // the favourable self weight off.
    std::set<std::string> deadLoadFactors;
};

class SessionNodeLoads : public ::testing::TestWithParam<Case> {};

TEST_P(SessionNodeLoads, SumPerConductorCaseToTheAssignedLoadsAtTheHangPoints) {
    const Case c = GetParam();
    const fs::path out = fs::temp_directory_path() / ("miru-node-loads-" + std::to_string(getpid()) + "-" + c.project);
    fs::remove_all(out);
    const std::string command = "'" MIRU_HOST_EXE "' '" + (fs::path(MIRU_TEST_DATA) / "../app/sessions" / c.session).string() +
                                "' --out '" + out.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.session;

    const std::map<std::string, Load> loads = LoadsByName(ParseJson(ReadText(out / (std::string(c.project) + ".nadu"))));
    Bay bay;
    bay.left = loads.at(c.left);
    bay.right = loads.at(c.right);
    bay.ground = loads.at("地线荷载");
    bay.grounds = c.grounds;
    const std::map<std::string, Sum> expected = Expected(bay);
    const std::map<std::string, Sum> actual = SumsByCase(ParseJson(ReadText(out / "model.json")));

    // Every conductor case has node loads, and no other case has any.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, want] : expected) {
        ASSERT_TRUE(actual.count(name)) << name;
        const Sum& got = actual.at(name);
        ExpectNear(got.fx, want.fx, name + " fx");
        ExpectNear(got.fy, want.fy, name + " fy");
        ExpectNear(got.fz, want.fz, name + " fz");
    }

    // The document read back keeps the entries of the beam (one row) and of the ground-wire column (a row
    // per copy): "component,rows,frame,program,left,right,...;" each.
    const std::string copies = "," + std::to_string(c.grounds) + ",";
    int programs = 0;
    const Json::Value document = ParseJson(ReadText(out / (std::string(c.project) + ".nadu")));
    for (const Json::Value& object : document["objects"]) {
        if (object["class"].asString() != "MIRU_HangLineProgram") continue;
        ++programs;
        const std::string entries = object["members"]["GJHangLineProgram"].asString();
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ';'), 2) << entries;
        EXPECT_NE(entries.find(",1,"), std::string::npos) << entries;
        EXPECT_NE(entries.find(copies), std::string::npos) << entries;
    }
    EXPECT_EQ(programs, 1);

    // The switches reach the combination template the host receives.
    const Json::Value templates = ParseJson(ReadText(out / "combinations.json"))["templates"];
    ASSERT_EQ(templates.size(), 1u);
    std::set<std::string> dead;
    for (const Json::Value& row : templates[0]["rows"])
        if (row["name"].asString() == "恒载")
            for (const Json::Value& f : row["basic"]) dead.insert(f.asString());
    EXPECT_EQ(dead, c.deadLoadFactors);
    fs::remove_all(out);
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionNodeLoads,
                         ::testing::Values(Case{"default.session", "miru", "导线荷载", "导线荷载", 2, {"1.000000", "1.300000"}},
                                           Case{"bay.session", "bay", "导线荷载", "导线荷载1", 3, {"1.300000"}}),
                         [](const auto& info) { return std::string(info.param.project); });

} // namespace
