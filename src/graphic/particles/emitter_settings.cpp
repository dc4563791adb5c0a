#include "graphic/particles/emitter_settings.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"

namespace {

/// A number outside the choices leaves the setting as it is.
template <class Choice>
void ReadChoice(const SimpleXmlNode& node, const char* attribute, Choice last, Choice& setting) {
    const int number = node.GetInt(attribute);
    if (number >= 0 && number <= static_cast<int>(last)) setting = static_cast<Choice>(number);
}

/// The first "size" elements under the node, whatever their names.
std::vector<SimpleXmlNode> SizedList(const SimpleXmlNode& node) {
    std::vector<SimpleXmlNode> items = node.LeadingElements();
    items.resize(std::clamp(node.GetInt("size"), 0, static_cast<int>(items.size())));
    return items;
}

void ReadGeneral(const SimpleXmlNode& node, EmitterSettings& settings) {
    settings.name = node.GetString("name");
    settings.maxParticles = node.GetInt("maxParticles");
    settings.timeForGenerate = node.GetFloat("timeForGenerate");
    settings.numGenerateParticle = node.GetInt("numGenerateParticle");
    settings.minLifeTime = node.GetFloat("minLifeTime");
    settings.maxLifeTime = node.GetFloat("maxLifeTime");
}

void ReadVisual(const SimpleXmlNode& node, ParticleSystemAPI& host, EmitterSettings& settings) {
    ReadChoice(node, "partType", ParticleLook::Strip, settings.partType);
    settings.pos = ReadXmlFloatPoint(node, "posX", "posY");
    settings.startSize0 = node.GetFloat("startSize0");
    settings.startSize1 = node.GetFloat("startSize1");
    settings.endSize = node.GetFloat("endSize");
    ReadChoice(node, "typeResp", BirthArea::Points, settings.typeResp);
    settings.quadRespSize = ReadXmlFloatPoint(node, "quadRespSizeX", "quadRespSizeY");
    settings.sphereRespRad = node.GetFloat("sphereRespRad");
    settings.SetSpawnMask(node.GetString("respMaskName"), host);
    settings.SetSprite(node.GetString("spriteName"), host);
    settings.numAnimFrame = node.GetInt("numAnimFrame");
    settings.animSpeed = node.GetFloat("animSpeed");
    settings.bRndStartFrame = node.GetBool("bRndStartFrame");
    ReadChoice(node, "blendType", ParticleBlend::Both, settings.blendType);
    for (size_t stage = 0; stage < settings.colors.size(); ++stage) {
        const std::string color = "color" + std::to_string(stage + 1);
        settings.colors[stage] = {node.GetFloat(color + 'R'), node.GetFloat(color + 'G'),
                                  node.GetFloat(color + 'B'), node.GetFloat(color + 'A')};
    }
    settings.dtColor = node.GetFloat("dtColor");
    settings.dtAlpha = node.GetFloat("dtAlpha");
}

void ReadMotion(const SimpleXmlNode& node, EmitterSettings& settings) {
    settings.startAngleMove0 = node.GetFloat("startAngleMove0");
    settings.startAngleMove1 = node.GetFloat("startAngleMove1");
    settings.startSpeed0 = node.GetFloat("startSpeed0");
    settings.startSpeed1 = node.GetFloat("startSpeed1");
    settings.acceleration0 = node.GetFloat("acceleration0");
    settings.acceleration1 = node.GetFloat("acceleration1");
    ReadChoice(node, "posType", ParticleAnchor::World, settings.posType);
    settings.speedRotation = node.GetFloat("speedRotation");
    settings.bRotateMoveVector = node.GetBool("bRotateMoveVector");
}

void ReadPhysics(const SimpleXmlNode& node, EmitterSettings& settings) {
    settings.gravityForce = node.GetFloat("gravityForce");
    settings.windDir = ReadXmlFloatPoint(node, "windDirX", "windDirY");
    settings.windForce = node.GetFloat("windForce");
    settings.bDestroyForCollision = node.GetBool("bDestroyForCollision");
    for (const SimpleXmlNode& polygon : SizedList(node.GetChild("collisionList"))) {
        auto& points = settings.collisionPolygons.emplace_back();
        for (const SimpleXmlNode& point : SizedList(polygon)) points.push_back(ReadXmlFloatPoint(point));
    }
}

/// The cells that `spawns` accepts, measured from the raster's middle.
std::vector<Lark::Point> PointsOfRaster(int columns, int rows, auto spawns) {
    std::vector<Lark::Point> points;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (spawns(static_cast<size_t>(row) * columns + column))
                points.push_back({column - columns / 2, row - rows / 2});
        }
    }
    return points;
}

}  // namespace

EmitterSettings EmitterSettings::BuiltIn(ParticleSystemAPI& host) {
    EmitterSettings settings;
    settings.SetSprite("data/particles/gfx_spot_01.png", host);
    return settings;
}

std::optional<EmitterSettings> EmitterSettings::Load(const SimpleXmlNode& element, ParticleSystemAPI& host) {
    // Particle files spell the groups this way.
    const SimpleXmlNode general = element.GetChild("GeneralSettings");
    const SimpleXmlNode visual = element.GetChild("VisualParams");
    const SimpleXmlNode motion = element.GetChild("MovingAandDynamic");
    const SimpleXmlNode physics = element.GetChild("GravityAndPhisic");
    if (!general || !visual || !motion || !physics) return {};

    EmitterSettings settings;
    ReadGeneral(general, settings);
    ReadVisual(visual, host, settings);
    ReadMotion(motion, settings);
    ReadPhysics(physics, settings);
    return settings;
}

void EmitterSettings::SetSprite(const std::string& path, ParticleSystemAPI& host) {
    sprite = host.LoadImage(path);
    if (sprite) {
        numAnimFrame = sprite->GetWidth() / std::max(sprite->GetHeight(), 1);
    } else {
        partType = ParticleLook::Square;
    }
}

void EmitterSettings::SetSpawnMask(const std::string& path, ParticleSystemAPI& host) {
    spawnPoints.clear();
    const auto mask = host.LoadImage(path);
    const std::vector<uint32_t> pixels = mask ? mask->GetPixels() : std::vector<uint32_t>();
    if (pixels.empty()) return;
    spawnPoints = PointsOfRaster(mask->GetWidth(), mask->GetHeight(),
                                 [&](size_t at) { return pixels[at] != 0xFF000000; });
}

void EmitterSettings::SetSpawnMaskFromBytes(int rows, const uint8_t* bytes, int step, int columns,
                                            uint8_t threshold) {
    if (!bytes) return;
    spawnPoints = PointsOfRaster(columns, rows, [&](size_t at) { return bytes[at * step] > threshold; });
    typeResp = BirthArea::Points;
}
