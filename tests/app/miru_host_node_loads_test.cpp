// The node loads that the preprocessing of the default and the bay session puts on the model, node by node
// and case by case: every row of model.json against the load derived here from the document the session
// saved (the conductor loads, the member hang-line programs and the program's rows) and the placed copies'
// stored insertion points, by the rules of the load generation (the tension along the turned side
// direction, the vertical load downward, the added weight, the lateral wind split along X and Y), to 1e-9
// relative. model.json keeps z up, so a vertical load R is fz = -R.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "tests/app/host_run.h"

namespace fs = std::filesystem;

namespace {

using miru::testing::parseJson;
using miru::testing::readText;

struct Vec {
    double x = 0.0, y = 0.0, z = 0.0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec Unit(Vec a) { return a * (1.0 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)); }
// Turned about Z by the angle (radians).
Vec Turned(Vec a, double angle) {
    return {a.x * std::cos(angle) - a.y * std::sin(angle), a.x * std::sin(angle) + a.y * std::cos(angle), a.z};
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// "x,y,z;x,y,z;" as points; "a;b;" as numbers.
std::vector<Vec> Points(const std::string& text) {
    std::vector<Vec> points;
    for (const std::string& p : Split(text, ';')) {
        const std::vector<std::string> c = Split(p, ',');
        points.push_back({std::stod(c.at(0)), std::stod(c.at(1)), std::stod(c.at(2))});
    }
    return points;
}
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> numbers;
    for (const std::string& n : Split(text, ';')) numbers.push_back(std::stod(n));
    return numbers;
}

struct Record {
    double h = 0.0, r = 0.0, v = 0.0;
};
// A conductor load of the document: "label,H,R,V" per condition.
struct Load {
    std::map<std::string, Record> records; // "D11k" ... "D32k"
    double angle = 0.0, weight = 0.0;
    Record at(const std::string& key) const { return records.at(key == "D14k" ? "D13k" : key); }
};
// A member hang-line program: the beam's left, right and vertical points, or the ground-wire column's
// points with their angles.
struct MemberProgram {
    bool beam = false;
    std::vector<Vec> left, right, vertical, points;
    std::vector<double> angles;
};
// A row of a document hang-line program: the placed copy, its member program and its loads.
struct Row {
    int frame = 0;
    std::string program, left, right;
};

struct Document {
    std::map<std::string, Load> loads;             // by object id
    std::map<std::string, MemberProgram> programs; // by object id
    std::vector<std::vector<Row>> entries;         // per component, of the one document program
    int documentPrograms = 0;
};

Document ReadDocument(const Json::Value& document) {
    Document d;
    for (const Json::Value& object : document["objects"]) {
        const std::string cls = object["class"].asString(), id = object["id"].asString();
        const Json::Value& m = object["members"];
        if (cls == "MIRU_BeamConductorLoad" || cls == "MIRU_GroundConductorLoad") {
            Load load;
            for (const char* key : {"D11k", "D12k", "D13k", "D21k", "D22k", "D31k", "D32k"}) {
                if (!m.isMember(key)) continue;
                const std::vector<std::string> f = Split(m[key].asString(), ',');
                load.records[key] = {std::stod(f.at(1)), std::stod(f.at(2)), std::stod(f.at(3))};
            }
            load.angle = std::stod(m["LineAngle"].asString());
            load.weight = std::stod(m["AddedWeight"].asString());
            d.loads[id] = load;
        } else if (cls == "MIRU_BeamOneHangLineProgram") {
            d.programs[id] = {true, Points(m["LeftHangLinePoint"].asString()), Points(m["RightHangLinePoint"].asString()),
                              Points(m["VerticalHangLinePoint"].asString()), {}, {}};
        } else if (cls == "MIRU_GroundOneHangLineProgram") {
            d.programs[id] = {false, {}, {}, {}, Points(m["HangLinePoint"].asString()),
                              Numbers(m["HangLineAngle"].asString())};
        } else if (cls == "MIRU_HangLineProgram") {
            ++d.documentPrograms;
            // "component,rows,frame,program,left,right,...;" per component.
            for (const std::string& entry : Split(m["GJHangLineProgram"].asString(), ';')) {
                const std::vector<std::string> f = Split(entry, ',');
                std::vector<Row> rows;
                for (std::size_t i = 2; i + 3 < f.size(); i += 4)
                    rows.push_back({std::stoi(f[i]), f[i + 1], f[i + 2], f[i + 3]});
                d.entries.push_back(rows);
            }
        }
    }
    return d;
}

// The model's nodes, and the stored insertion points of each placed copy (the node block "TELO_ID:N").
struct Model {
    std::map<int, Vec> nodes;
    std::map<int, std::vector<Vec>> origins; // by group
};

Model ReadModel(const Json::Value& model) {
    Model m;
    for (const Json::Value& n : model["nodes"]) {
        m.nodes[n["id"].asInt()] = {n["x"].asDouble(), n["y"].asDouble(), n["z"].asDouble()};
        for (const std::string& key : n["properties"].getMemberNames())
            if (key.rfind("TELO_ID:", 0) == 0)
                m.origins[std::stoi(key.substr(8))] = Points(n["properties"][key]["Origin"].asString());
    }
    return m;
}

using Loads = std::map<std::pair<int, std::string>, Vec>; // (node, case) -> force, kN, z up

class Expectation {
public:
    Expectation(const Document& d, const Model& m) : m_doc(d), m_model(m) {}

    Loads loads;
    double verticalD11k = 0.0; // the sum of the assigned vertical loads R of "D11k" over the hang points

    void Beam(const Row& row) {
        const MemberProgram& program = m_doc.programs.at(row.program);
        const std::vector<Vec>& pts = m_model.origins.at(row.frame);
        ASSERT_TRUE(pts.size() == 2 || pts.size() == 4) << row.frame;
        const Vec o = pts.size() == 2 ? pts[0] : (pts[0] + pts[1]) * 0.5;
        const Vec axis = (pts.size() == 2 ? pts[1] : (pts[2] + pts[3]) * 0.5) - o;
        const Vec ax = Unit(axis);
        const Vec ay = Unit(Cross({0, 0, 1}, ax));
        const Vec az = Cross(ax, ay);
        auto world = [&](Vec p) { return o + ax * p.x + ay * p.y + az * p.z; };
        double weight = 0.0;
        for (const bool leftSide : {true, false}) {
            const std::string& loadId = leftSide ? row.left : row.right;
            const std::vector<Vec>& points = leftSide ? program.left : program.right;
            if (points.empty() || !m_doc.loads.count(loadId)) continue;
            const Load& load = m_doc.loads.at(loadId);
            weight = load.weight;
            const Vec d = Turned(leftSide ? ay : ay * -1.0, load.angle);
            auto force = [&](Record r) { return Vec{r.h * d.x, r.h * d.y, -r.r}; };
            const Record wind = load.at("D11k");
            const Vec w = (ax * std::cos(load.angle) + ay * std::sin(load.angle)) * wind.v;
            for (std::size_t k = 0; k < points.size(); ++k) {
                const int node = NodeAt(world(points[k]));
                for (const char* c : {"D11k", "D12k", "D13k", "D14k", "D31k", "D22k"}) Add(node, c, force(load.at(c)));
                Lateral(node, w);
                const std::string point = (leftSide ? "(LP" : "(RP") + std::to_string(k + 1) + ")";
                for (const char* c : {"D21k", "D32k"})
                    Add(node, c + point, force(load.at(c)) - force(load.at("D22k")));
                verticalD11k += load.at("D11k").r;
            }
        }
        for (const Vec& p : program.vertical) Add(NodeAt(world(p)), "附加重量", {0, 0, -weight});
    }

    void Ground(const Row& row) {
        const MemberProgram& program = m_doc.programs.at(row.program);
        const std::vector<Vec>& pts = m_model.origins.at(row.frame);
        ASSERT_TRUE(pts.size() == 1 || pts.size() == 2) << row.frame;
        ASSERT_EQ(program.points.size(), program.angles.size());
        const Load& load = m_doc.loads.at(row.left);
        for (std::size_t k = 0; k < program.points.size(); ++k) {
            const int node = NodeAt(pts.back() + program.points[k]);
            const Vec along = Turned({1, 0, 0}, program.angles[k]);
            const Vec d = Turned(along, load.angle);
            for (const char* c : {"D11k", "D12k", "D13k", "D14k", "D22k"}) {
                const Record r = load.at(c);
                Add(node, c, {r.h * d.x, r.h * d.y, -r.r});
            }
            const Vec across{-along.y, along.x, 0};
            Lateral(node, (across * std::cos(load.angle) + along * std::sin(load.angle)) * load.at("D11k").v);
            verticalD11k += load.at("D11k").r;
        }
    }

private:
    int NodeAt(Vec p) {
        for (const auto& [id, n] : m_model.nodes)
            if (std::fabs(n.x - p.x) < 1e-6 && std::fabs(n.y - p.y) < 1e-6 && std::fabs(n.z - p.z) < 1e-6) return id;
        ADD_FAILURE() << "no node at the hang point (" << p.x << ", " << p.y << ", " << p.z << ")";
        return 0;
    }
    void Add(int node, const std::string& c, Vec f) { loads[{node, c}] = loads[{node, c}] + f; }
    void Lateral(int node, Vec w) {
        Add(node, "+X侧向风压", {std::fabs(w.x), 0, 0});
        Add(node, "-X侧向风压", {-std::fabs(w.x), 0, 0});
        Add(node, "+Y侧向风压", {0, std::fabs(w.y), 0});
        Add(node, "-Y侧向风压", {0, -std::fabs(w.y), 0});
    }

    const Document& m_doc;
    const Model& m_model;
};

void ExpectNear(double actual, double expected, const std::string& what) {
    EXPECT_LE(std::fabs(actual - expected), 1e-9 * std::max(1.0, std::fabs(expected)))
        << what << ": " << actual << " vs " << expected;
}

struct Case {
    const char* session;
    const char* project;
    std::size_t entries;         // components with rows in the document's program
    std::set<int> loadedFrames;  // the placed copies that carry loads
    // The distinct factors of the dead load in the basic combinations handed to the host: the bay switches
    // the favourable self weight off.
    std::set<std::string> deadLoadFactors;
};

class SessionNodeLoads : public ::testing::TestWithParam<Case> {};

TEST_P(SessionNodeLoads, StandNodeByNodeWhereTheAssignedLoadsHangWithTheirDerivedVectors) {
    const Case c = GetParam();
    const fs::path out = fs::temp_directory_path() / ("miru-node-loads-" + std::to_string(getpid()) + "-" + c.project);
    fs::remove_all(out);
    const std::string command = "'" MIRU_HOST_EXE "' '" + (fs::path(MIRU_TEST_DATA) / "../app/sessions" / c.session).string() +
                                "' --out '" + out.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.session;

    const Document document = ReadDocument(parseJson(readText(out / (std::string(c.project) + ".nadu"))));
    const Json::Value modelJson = parseJson(readText(out / "model.json"));
    const Model model = ReadModel(modelJson);
    // One document program: its case names carry no program suffix.
    ASSERT_EQ(document.documentPrograms, 1);
    ASSERT_EQ(document.entries.size(), c.entries);

    Expectation expected(document, model);
    std::set<int> loadedFrames;
    for (const std::vector<Row>& rows : document.entries)
        for (const Row& row : rows) {
            if (!document.programs.count(row.program) || !document.loads.count(row.left)) continue;
            loadedFrames.insert(row.frame);
            if (document.programs.at(row.program).beam) expected.Beam(row);
            else expected.Ground(row);
        }
    EXPECT_EQ(loadedFrames, c.loadedFrames);

    Loads actual;
    for (const Json::Value& row : modelJson["nodeLoads"]) {
        Vec& f = actual[{row["node"].asInt(), row["case"].asString()}];
        f = f + Vec{row["fx"].asDouble(), row["fy"].asDouble(), row["fz"].asDouble()};
    }
    // The same (node, case) pairs, and on each the same force.
    std::set<std::pair<int, std::string>> want, got;
    for (const auto& [key, f] : expected.loads) want.insert(key);
    for (const auto& [key, f] : actual) got.insert(key);
    ASSERT_EQ(got, want);
    double sumD11k = 0.0;
    for (const auto& [key, f] : expected.loads) {
        const std::string what = "node " + std::to_string(key.first) + " " + key.second;
        const Vec a = actual.at(key);
        ExpectNear(a.x, f.x, what + " fx");
        ExpectNear(a.y, f.y, what + " fy");
        ExpectNear(a.z, f.z, what + " fz");
        if (key.second == "D11k") sumD11k += a.z;
    }
    // The vertical loads act downward: a case's fz adds up to minus the assigned vertical loads.
    EXPECT_GT(expected.verticalD11k, 0.0);
    ExpectNear(sumD11k, -expected.verticalD11k, "the sum of fz of D11k");

    // The switches reach the combination template the host receives.
    const Json::Value templates = parseJson(readText(out / "combinations.json"))["templates"];
    ASSERT_EQ(templates.size(), 1u);
    std::set<std::string> dead;
    for (const Json::Value& row : templates[0]["rows"])
        if (row["name"].asString() == "恒载")
            for (const Json::Value& f : row["basic"]) dead.insert(f.asString());
    EXPECT_EQ(dead, c.deadLoadFactors);
    fs::remove_all(out);
}

// The default session loads its pipe beam (group 5) and both ground-wire copies (2, 4); the bay its first
// pipe beam (5), the truss beam (10), the three ground-wire copies on the column tops (2, 4, 8) and the
// standalone ground-wire column (12).
INSTANTIATE_TEST_SUITE_P(Sessions, SessionNodeLoads,
                         ::testing::Values(Case{"default.session", "miru", 2, {2, 4, 5}, {"1.000000", "1.300000"}},
                                           Case{"bay.session", "bay", 4, {2, 4, 5, 8, 10, 12}, {"1.300000"}}),
                         [](const auto& info) { return std::string(info.param.project); });

} // namespace
