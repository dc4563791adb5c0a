#include "minigames/puzzles/maze/maze_scenery.h"

#include <algorithm>
#include <utility>

#include "base/diag/warning.h"
#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_graphic.h"
#include "minigames/puzzles/maze/maze_heroes.h"
#include "minigames/puzzles/maze/maze_walk.h"
#include "services/game_services.h"
#include "services/random_between.h"
#include "services/xml_values.h"

using graphic::AnimatedImageGraphic;
using Lark::Point;
using Lark::Rect;

namespace {

constexpr float kDefaultFramesPerSecond = 10;
constexpr float kNearParty = 1.1f * kMazeCellSize;
constexpr int kWallVariants = 3;

/// A picture that a cell gets when it has all these flags.
struct Fitting {
    unsigned flags;
    const char* name;
    int z;
};

constexpr Fitting kFittings[] = {
    {kNorthWall, "ground_light_n", MazeDecal::kLightZ},
    {kWestWall, "ground_light_w", MazeDecal::kLightZ},
    {kSouthWall, "ground_light_s", MazeDecal::kLightZ},
    {kEastWall, "ground_light_e", MazeDecal::kLightZ},
    {kNorthWestCorner, "ground_light_corner_nw", MazeDecal::kLightZ},
    {kNorthEastCorner, "ground_light_corner_ne", MazeDecal::kLightZ},
    {kSouthWestCorner, "ground_light_corner_sw", MazeDecal::kLightZ},
    {kSouthEastCorner, "ground_light_corner_se", MazeDecal::kLightZ},
    {kNorthWall, "wall_gorizont_n", MazeDecal::kWallZ},
    {kWestWall, "wall_vert_w", MazeDecal::kWallZ},
    {kSouthWall, "wall_gorizont_s", MazeDecal::kWallZ},
    {kEastWall, "wall_vert_e", MazeDecal::kWallZ},
    {kNorthWestCorner, "corner_out_nw", MazeDecal::kCornerZ},
    {kNorthEastCorner, "corner_out_ne", MazeDecal::kCornerZ},
    {kSouthWestCorner, "corner_out_sw", MazeDecal::kCornerZ},
    {kSouthEastCorner, "corner_out_se", MazeDecal::kCornerZ},
    {kNorthWall | kWestWall, "corner_in_nw", MazeDecal::kCornerZ},
    {kNorthWall | kEastWall, "corner_in_ne", MazeDecal::kCornerZ},
    {kSouthWall | kWestWall, "corner_in_sw", MazeDecal::kCornerZ},
    {kSouthWall | kEastWall, "corner_in_se", MazeDecal::kCornerZ},
};

AnimatedImageGraphic StillOf(ImageHandle picture) {
    AnimatedImageGraphic still;
    still.AddFrame(std::move(picture));
    return still;
}

/// Walls come in several variants, all else in one.
std::vector<AnimatedImageGraphic> LoadVariants(const Fitting& fitting) {
    if (fitting.z != MazeDecal::kWallZ) return {StillOf(LoadMazePicture(fitting.name))};
    std::vector<AnimatedImageGraphic> variants;
    for (int variant = 1; variant <= kWallVariants; ++variant) {
        variants.push_back(StillOf(LoadMazePicture(fitting.name + ("_0" + std::to_string(variant)))));
    }
    return variants;
}

MazeDecal ReadDecal(const SimpleXmlNode& node, const AnimatedImageGraphic& model) {
    MazeDecal decal{model, node.GetInt("z")};
    AnimatedImageGraphic& graphic = decal.graphic;
    if (!node.HasAttribute("id") && node.HasAttribute("time")) {
        graphic.playOnce = graphic.stopped = true;
        const float least = node.GetFloat("time");
        decal.replay = MazeDecal::Replay{least, node.GetFloat("time_max", least)};
        decal.replay->Rearm();
    }
    graphic.SetOffset(ReadXmlFloatPoint(node, "dx", "dy"));
    graphic.SetScale(node.GetFloat("scale", 1));
    graphic.SetRotation(ToRadians(node.GetFloat("rotate")));
    if (node.HasAttribute("color")) graphic.SetColor(XmlReadColor(node, "color"));
    return decal;
}

}  // namespace

ImageHandle LoadMazePicture(const std::string& name) {
    return GameServices::Instance().LoadImageForDisplay("./minigames/maze/" + name);
}

void MazeDecal::Replay::Rearm() {
    countdown = RandomBetween(least, most);
}

void MazeDecal::Update(float seconds, bool farFromParty) {
    graphic.Update(seconds);
    if (!replay || replay->countdown <= 0 || !graphic.stopped) return;
    replay->countdown -= seconds;
    if (replay->countdown > 0) return;
    if (farFromParty) graphic.PlayAnimation();
    replay->Rearm();
}

void MazeCell::AddDecal(MazeDecal decal) {
    const auto position = std::ranges::upper_bound(decals, decal.z, {}, &MazeDecal::z);
    decals.insert(position, std::move(decal));
}

void MazeCell::Update(float seconds, bool farFromParty) {
    for (MazeDecal& decal : decals) decal.Update(seconds, farFromParty);
    particles.UpdateAll(seconds);
}

MazeScenery::MazeScenery(const MazeGrid& grid, const SimpleXml& file)
    : grid(grid), floorTile(LoadMazePicture("ground_tile")), shadow(LoadMazePicture("global_shadow")) {
    if (auto* pixels = dynamic_cast<Lark::MemoryImage*>(floorTile.get())) {
        pixels->UpdateAlphaFlags();
        floorIsOpaque = !pixels->alphaModeForced && !pixels->hasAlpha && !pixels->hasTransparency;
    }
    DecorateCells();
    PlaceDecals(file);
    PlaceParticles(file);
}

void MazeScenery::DecorateCells() {
    for (int y = 0; y < grid.GetHeight(); ++y) {
        for (int x = 0; x < grid.GetWidth(); ++x) cells.push_back({.place = {x, y}});
    }
    for (const Fitting& fitting : kFittings) {
        const std::vector<AnimatedImageGraphic> variants = LoadVariants(fitting);
        for (MazeCell& cell : cells) {
            if ((grid.GetCornerFlags(cell.place) & fitting.flags) != fitting.flags) continue;
            cell.AddDecal({variants[Lark::GameRandBelow(static_cast<int>(variants.size()))], fitting.z});
        }
    }
}

MazeCell* MazeScenery::FindCell(const SimpleXmlNode& node) {
    const Point place = ReadXmlPoint(node);
    return grid.Contains(place) ? &cells[grid.IndexOf(place)] : nullptr;
}

void MazeScenery::PlaceDecals(const SimpleXml& file) {
    std::vector<AnimatedImageGraphic> stills;
    for (const SimpleXmlNode& node : file.GetRoot("Images").Children("Decal")) {
        stills.push_back(StillOf(GameServices::Instance().LoadImageForDisplay(node.GetString("path"))));
    }
    std::vector<AnimatedImageGraphic> animations;
    for (const SimpleXmlNode& node : file.GetRoot("Images").Children("Animation")) {
        animations.push_back(LoadMazeAnimation(node, node.GetFloat("fps", kDefaultFramesPerSecond)));
        if (node.GetBool("smooth")) animations.back().blendMode = graphic::FrameBlend::CrossFade;
    }

    for (const SimpleXmlNode& node : file.GetRoot("Cells").Children("Decal")) {
        const bool isStill = node.HasAttribute("id");
        const auto& models = isStill ? stills : animations;
        const auto model = static_cast<size_t>(node.GetInt(isStill ? "id" : "anim"));
        if (MazeCell* cell = FindCell(node); cell && model < models.size()) {
            cell->AddDecal(ReadDecal(node, models[model]));
        } else {
            Lark::WarnAboutFile(file.GetPath(), "a decal names no cell or no picture");
        }
    }
}

void MazeScenery::PlaceParticles(const SimpleXml& file) {
    for (const SimpleXmlNode& node : file.GetRoot("Cells").Children("Particles")) {
        if (MazeCell* cell = FindCell(node)) {
            cell->particles.push_back(CreateParticlesWrapperFromXml(node));
            cell->particles.back()->SetPosition(ReadXmlFloatPoint(node, "cx", "cy"));
        } else {
            Lark::WarnAboutFile(file.GetPath(), "a particle system names no cell");
        }
    }
}

void MazeScenery::Update(float seconds, Point party) {
    for (MazeCell& cell : cells) {
        cell.Update(seconds, Distance(ToPointF(party), ToPointF(MiddleOfMazeCell(cell.place))) > kNearParty);
    }
}

void MazeScenery::DrawFloor(Lark::Graphics* g, const Rect& view) const {
    // The tiles are laid from the maze's corner, and all around the maze is black.
    const Rect floor =
        Rect(0, 0, grid.GetWidth() * kMazeCellSize, grid.GetHeight() * kMazeCellSize).Intersection(view);
    if (!floorTile || !floorIsOpaque || floor.IsEmpty()) {
        if (floor != view || !floorTile) {
            g->SetColor(Lark::Color::Black);
            g->FillRect(0, 0, view.width, view.height);
        }
    } else if (floor != view) {
        // Opaque tiles hide whatever lies under them, so only the bands around the floor are blackened.
        const Rect inView = floor.Translated(-view.x, -view.y);
        const Rect bands[] = {{0, 0, view.width, inView.y},
                              {0, inView.Bottom(), view.width, view.height - inView.Bottom()},
                              {0, inView.y, inView.x, inView.height},
                              {inView.Right(), inView.y, view.width - inView.Right(), inView.height}};
        g->SetColor(Lark::Color::Black);
        for (const Rect& band : bands) {
            if (!band.IsEmpty()) g->FillRect(band);
        }
    }
    if (!floorTile) return;
    Lark::Graphics inside(*g);
    inside.Translate(-view.x, -view.y);
    inside.IntersectClipRect(floor);
    for (int y = floor.y - floor.y % floorTile->height; y < floor.Bottom(); y += floorTile->height) {
        for (int x = floor.x - floor.x % floorTile->width; x < floor.Right(); x += floorTile->width) {
            inside.DrawImage(floorTile.get(), x, y);
        }
    }
}

void MazeScenery::Draw(Lark::Graphics* g, const Rect& view) {
    const auto forEachVisibleCell = [&](const auto& draw) {
        for (MazeCell& cell : cells) {
            const Point corner = cell.place * kMazeCellSize;
            if (!view.Intersects({corner.x, corner.y, kMazeCellSize, kMazeCellSize})) continue;
            draw(cell, ToPointF(corner - Point{view.x, view.y}));
        }
    };
    DrawFloor(g, view);
    forEachVisibleCell([g](MazeCell& cell, Lark::PointF corner) {
        for (MazeDecal& decal : cell.decals) {
            decal.graphic.SetTopLeft(corner);
            decal.graphic.Draw(g);
        }
    });
    forEachVisibleCell([g](MazeCell& cell, Lark::PointF corner) {
        cell.particles.MoveAllTo(corner);
        cell.particles.DrawAll(g);
    });
    DrawImageCentered(g, shadow.get(), {view.width / 2, view.height / 2});
}
