// The built-in shapes. Round ones are lathed from a profile around Y.

#include "platform/render/mesh.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Engine {
namespace {

constexpr int kAroundSegments = 24;
constexpr int kArcSegments = 8;  // per quarter circle

struct Geometry {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;

    int Add(Vec3 vertex, Vec2 texcoord) {
        vertices.push_back(vertex);
        uv.push_back(texcoord);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Corners a b c d in clockwise order seen from the front.
    void AddQuad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }
};

// A point of a lathe profile: distance from the Y axis and height.
struct ProfilePoint {
    float radius;
    float y;
};

Geometry Lathe(const std::vector<ProfilePoint>& profile) {
    Geometry g;
    const int columns = kAroundSegments + 1;  // the seam is doubled for its uv
    for (std::size_t row = 0; row < profile.size(); ++row) {
        float v = static_cast<float>(row) / static_cast<float>(profile.size() - 1);
        for (int column = 0; column < columns; ++column) {
            float u = static_cast<float>(column) / kAroundSegments;
            float angle = u * glm::two_pi<float>();
            const ProfilePoint& p = profile[row];
            g.Add({p.radius * std::cos(angle), p.y, p.radius * std::sin(angle)}, {u, v});
        }
    }
    for (int row = 0; row + 1 < static_cast<int>(profile.size()); ++row)
        for (int column = 0; column < kAroundSegments; ++column) {
            int below = row * columns + column;
            int above = below + columns;
            g.AddQuad(below, above, above + 1, below + 1);
        }
    return g;
}

// Half a circle of `radius` from the bottom pole to the top one, its centre
// at `lowCentre` for the lower quarter and `highCentre` for the upper one.
std::vector<ProfilePoint> RoundProfile(float radius, float lowCentre, float highCentre) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= 2 * kArcSegments; ++i) {
        float angle = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / (2 * kArcSegments);
        float centre = i <= kArcSegments ? lowCentre : highCentre;
        profile.push_back({radius * std::cos(angle), centre + radius * std::sin(angle)});
        if (i == kArcSegments && lowCentre != highCentre)
            profile.push_back({radius, highCentre});  // the straight side between the two halves
    }
    return profile;
}

// The cube's 24 vertices follow the usual layout that data setting a
// cube's texture coordinates face by face relies on: per face, its top-left,
// top-right, bottom-left and bottom-right corner seen from outside.
Geometry Cube() {
    struct Face {
        Vec3 normal, right, up;
        int topLeft, topRight, bottomLeft, bottomRight;
    };
    static constexpr Face kFaces[6] = {
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, 2, 3, 0, 1},     // front
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 6, 7, 10, 11},   // back
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 4, 5, 8, 9},      // top
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 15, 13, 12, 14},  // bottom
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 19, 17, 16, 18},  // left
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 23, 21, 20, 22},    // right
    };
    Geometry g;
    g.vertices.resize(24);
    g.uv.resize(24);
    for (const Face& face : kFaces) {
        const Vec3 centre = face.normal * 0.5f, right = face.right * 0.5f, up = face.up * 0.5f;
        auto corner = [&](int index, Vec3 position, Vec2 texcoord) {
            g.vertices[index] = position;
            g.uv[index] = texcoord;
        };
        corner(face.topLeft, centre - right + up, {0, 1});
        corner(face.topRight, centre + right + up, {1, 1});
        corner(face.bottomLeft, centre - right - up, {0, 0});
        corner(face.bottomRight, centre + right - up, {1, 0});
        g.AddQuad(face.bottomLeft, face.topLeft, face.topRight, face.bottomRight);
    }
    return g;
}

Geometry Plane() {
    Geometry g;
    constexpr int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            g.Add({x - cells / 2.0f, 0, z - cells / 2.0f}, {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            int corner = z * (cells + 1) + x;
            g.AddQuad(corner, corner + cells + 1, corner + cells + 2, corner + 1);
        }
    return g;
}

// Corners in the usual quad order: bottom-left, top-right, bottom-right,
// top-left (what data setting a quad's texture coordinates relies on).
Geometry Quad() {
    Geometry g;
    g.Add({-0.5f, -0.5f, 0}, {0, 0});
    g.Add({0.5f, 0.5f, 0}, {1, 1});
    g.Add({0.5f, -0.5f, 0}, {1, 0});
    g.Add({-0.5f, 0.5f, 0}, {0, 1});
    g.triangles = {0, 1, 2, 1, 0, 3};
    return g;
}

Geometry Build(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Sphere: return Lathe(RoundProfile(0.5f, 0, 0));
        case PrimitiveShape::Capsule: return Lathe(RoundProfile(0.5f, -0.5f, 0.5f));
        case PrimitiveShape::Cylinder: return Lathe({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}});
        case PrimitiveShape::Plane: return Plane();
        case PrimitiveShape::Quad: return Quad();
        case PrimitiveShape::Cube: break;
    }
    return Cube();
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveShape shape) {
    Geometry g = Build(shape);
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(g.vertices));
    mesh->SetUv(std::move(g.uv));
    mesh->SetTriangles(std::move(g.triangles));
    return mesh;
}

const Mesh& Mesh::SharedPrimitive(PrimitiveShape shape) {
    static const std::shared_ptr<Mesh> shared[] = {
        Primitive(PrimitiveShape::Cube),     Primitive(PrimitiveShape::Sphere), Primitive(PrimitiveShape::Capsule),
        Primitive(PrimitiveShape::Cylinder), Primitive(PrimitiveShape::Plane),  Primitive(PrimitiveShape::Quad),
    };
    auto index = static_cast<std::size_t>(shape);
    return *shared[index < std::size(shared) ? index : 0];
}

}  // namespace Engine
