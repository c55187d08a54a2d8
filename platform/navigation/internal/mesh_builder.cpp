/*
 * Turns collider triangles into a tiled Detour navigation mesh. BuildMesh plans one voxel grid for
 * the whole scene, runs BuildTile on each tile and adds the non-empty results to a single mesh.
 * BuildTile goes from voxels to regions, contours, polygons and Detour data, and each stage reads
 * what the one before it left, so their order is fixed. Tiles share the grid's origin, cell sizes
 * and height range, which lets neighbours line up. Failures come back as a text in error, while a
 * scene with nothing walkable gives no mesh and no error.
 */
#include "platform/navigation/internal/mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/navigation/nav_mesh.h"

namespace engine::navigation {

// Tiles added with DT_TILE_FREE_DATA are freed along with the mesh.
void MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// Bounds on the work one build may take, whatever the scene: beyond them
// the voxels grow instead.
constexpr double kMaxCells = 1024.0 * 1024.0;
// At most 64 by 64, or 4096 tiles, which take 12 of the 22 id bits and leave 10, or 1024 polygons,
// for the fullest tile.
constexpr int kMaxTilesPerSide = 64;
constexpr int kMaxSpanHeight = 8000;  // below Recast's 13-bit span limit
// Detour's 32-bit polygon references: tile and polygon bits together, leaving
// at least 10 bits for the salt.
constexpr int kMaxIdBits = 22;

// Recast's objects come from its own allocator and must go back through the matching free call, so
// plain delete will not do. These deleters let unique_ptr clean up on the early returns in
// BuildTile.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Owns one tile's bytes, allocated by Detour and so released with dtFree. Moving empties the
// source, so the bytes are not freed twice when the vector of tiles grows.
struct TileData {
  unsigned char* data = nullptr;  // owned until handed to the mesh
  int size = 0;
  int polygons = 0;
  TileData() = default;
  TileData(const TileData&) = delete;
  TileData& operator=(const TileData&) = delete;
  TileData(TileData&& o) noexcept : data(o.data), size(o.size), polygons(o.polygons) { o.data = nullptr; }
  ~TileData() {
    if (data) dtFree(data);
  }
};

// The number of bits needed to tell v things apart: 1 gives 0, 5 gives 3 and 8 gives 3.
int Log2Ceil(int v) {
  int bits = 0;
  while ((1 << bits) < v) ++bits;
  return bits;
}

// The voxel grid for the whole geometry, grown when the scene is too large.
struct Grid {
  rcConfig cfg{};
  int tilesX = 0, tilesZ = 0;
  float tileWorld = 0;
};

Grid PlanGrid(const SourceGeometry& g, const NavMeshBuildSettings& s) {
  Grid grid;
  rcConfig& c = grid.cfg;
  // Keeps the geometry's outer edge off the border of the grid by the agent's radius and one cell.
  const float margin = s.agentRadius + s.cellSize;
  c.bmin[0] = g.min.x - margin;
  c.bmin[2] = g.min.z - margin;
  c.bmax[0] = g.max.x + margin;
  c.bmax[2] = g.max.z + margin;
  const double sizeX = static_cast<double>(c.bmax[0]) - c.bmin[0];
  const double sizeZ = static_cast<double>(c.bmax[2]) - c.bmin[2];
  const double sizeY = static_cast<double>(g.max.y) - g.min.y + s.agentHeight + 2 * s.cellHeight;
  double cs = s.cellSize;
  // The area is spread over the allowed cells: 2000 by 2000 units at 0.2 would be 100 million
  // cells, so the cell size becomes 2000 / 1024, about 1.95.
  if (sizeX / cs * (sizeZ / cs) > kMaxCells) cs = std::sqrt(sizeX * sizeZ / kMaxCells);
  double ch = s.cellHeight;
  // The same for height: 4000 units at 0.2 would be 20000 cells, so the cell height becomes 4000 /
  // 8000 = 0.5.
  if (sizeY / ch > kMaxSpanHeight) ch = sizeY / kMaxSpanHeight;
  c.cs = static_cast<float>(cs);
  c.ch = static_cast<float>(ch);
  // Heights start on a whole number of cells, so that a surface at a
  // multiple of the cell height is sampled at exactly its height (see
  // SampledVerts).
  c.bmin[1] = static_cast<float>((std::floor(g.min.y / ch) - 1) * ch);
  c.bmax[1] = static_cast<float>(c.bmin[1] + sizeY + ch);

  int w = 0, h = 0;
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &w, &h);
  int tileSize = s.tileSize;
  const int longest = std::max(w, h);
  // Tiles grow when there would be too many in a row: 1024 cells in tiles of 10 make 103, so the
  // size becomes (1024 + 63) / 64 = 16, which gives 64 tiles.
  if ((longest + tileSize - 1) / tileSize > kMaxTilesPerSide) tileSize = (longest + kMaxTilesPerSide - 1) / kMaxTilesPerSide;
  grid.tilesX = std::max(1, (w + tileSize - 1) / tileSize);
  grid.tilesZ = std::max(1, (h + tileSize - 1) / tileSize);
  grid.tileWorld = static_cast<float>(tileSize) * c.cs;

  c.tileSize = tileSize;
  c.walkableSlopeAngle = s.agentSlope;
  // Rounding goes against the agent, so the mesh does not promise room that is missing: height and
  // radius round up, climb rounds down. With cells 0.3 high, a height of 2 becomes 7 cells and a
  // climb of 0.4 becomes 1. Recast wants a walkable height of at least 3.
  c.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / c.ch)));
  c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  // Each tile also samples a rim of its neighbours' ground; without it, erosion by the radius
  // would treat the tile's edge as a wall. A radius of 3 cells gives a rim of 6, so a tile of 64
  // is sampled as 76 by 76.
  c.borderSize = c.walkableRadius + 3;
  c.width = tileSize + c.borderSize * 2;
  c.height = tileSize + c.borderSize * 2;
  c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
  c.maxSimplificationError = 1.3f;
  // Walkable islands smaller than 2 square units are dropped.
  c.minRegionArea = std::max(1, static_cast<int>(2.0f / (c.cs * c.cs)));
  // Detour's limit for vertices per polygon; its tile builder refuses more.
  c.maxVertsPerPoly = 6;
  c.detailSampleDist = 6 * c.cs;
  c.detailSampleMaxError = c.ch;
  return grid;
}

// Builds one tile; empty data when the tile has nothing walkable. False when
// Recast or Detour fails (out of memory, too many vertices for a tile).
// Recast rounds a surface's height up to the next cell; lowered by a hair, a
// surface on a cell boundary stays on it instead of gaining a cell through
// float rounding.
// Floors inside a solid (ground under a building, inside a box) are not
// floors: taken out, tested half a cell above the floor.
void TakeOutFloorsInsideSolids(const SourceGeometry& g, rcCompactHeightfield& chf) {
  for (const Solid& solid : g.solids) {
    // The solid's columns, clamped to this tile's field. A solid beside the tile gives a first
    // column past the last, and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((solid.min.x - chf.bmin[0]) / chf.cs)));
    const int x1 = std::min(chf.width - 1, static_cast<int>(std::floor((solid.max.x - chf.bmin[0]) / chf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((solid.min.z - chf.bmin[2]) / chf.cs)));
    const int z1 = std::min(chf.height - 1, static_cast<int>(std::floor((solid.max.z - chf.bmin[2]) / chf.cs)));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        const rcCompactCell& cell = chf.cells[x + z * chf.width];
        for (unsigned i = cell.index, end = cell.index + cell.count; i < end; ++i) {
          if (chf.areas[i] == RC_NULL_AREA) continue;
          // The half cell keeps a solid's own top walkable: with cells 0.2 high, a box top at 1.0
          // is tested at 1.1, outside the box, while the ground at 0 is tested at 0.1, inside it.
          const float y = chf.bmin[1] + (static_cast<float>(chf.spans[i].y) + 0.5f) * chf.ch;
          if (y <= solid.min.y || y >= solid.max.y) continue;
          const Vector3 p(chf.bmin[0] + (static_cast<float>(x) + 0.5f) * chf.cs,
                          y,
                          chf.bmin[2] + (static_cast<float>(z) + 0.5f) * chf.cs);
          // Contains has the last word because a solid need not fill its bounding box.
          if (solid.Contains(p)) chf.areas[i] = RC_NULL_AREA;
        }
      }
    }
  }
}

std::vector<float> SampledVerts(const SourceGeometry& g, float ch) {
  std::vector<float> v = g.verts;
  // Starts at 1 and steps by 3 to reach the y values alone. x and z stay, so the bounds taken from
  // the source vertices still fit.
  for (size_t i = 1; i < v.size(); i += 3) v[i] -= ch * 0.01f;
  return v;
}

bool BuildTile(const SourceGeometry& g, const std::vector<float>& verts, const Grid& grid,
               const std::vector<float>& triBounds, int tx, int tz, TileData& out, std::string& error) {
  // x and z are narrowed to this tile plus its rim; the height range stays that of the whole grid,
  // so floors in neighbouring tiles fall on the same cell levels.
  rcConfig cfg = grid.cfg;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = grid.cfg.bmin[0] + static_cast<float>(tx) * grid.tileWorld - border;
  cfg.bmin[2] = grid.cfg.bmin[2] + static_cast<float>(tz) * grid.tileWorld - border;
  cfg.bmax[0] = grid.cfg.bmin[0] + static_cast<float>(tx + 1) * grid.tileWorld + border;
  cfg.bmax[2] = grid.cfg.bmin[2] + static_cast<float>(tz + 1) * grid.tileWorld + border;

  rcContext ctx(false);
  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "out of memory for a tile's voxels";
    return false;
  }
  bool any = false;
  const int count = g.triangleCount();
  for (int t = 0; t < count; ++t) {
    const float* b = &triBounds[static_cast<size_t>(t) * 4];  // min x, min z, max x, max z
    // Skips triangles whose ground extent misses the tile and its rim; one that touches the edge
    // is kept.
    if (b[2] < cfg.bmin[0] || b[0] > cfg.bmax[0] || b[3] < cfg.bmin[2] || b[1] > cfg.bmax[2]) continue;
    const int* tri = &g.tris[static_cast<size_t>(t) * 3];
    if (!rcRasterizeTriangle(&ctx, &verts[static_cast<size_t>(tri[0]) * 3], &verts[static_cast<size_t>(tri[1]) * 3],
                             &verts[static_cast<size_t>(tri[2]) * 3], g.areas[static_cast<size_t>(t)], *solid,
                             cfg.walkableClimb)) {
      error = "out of memory while sampling the colliders";
      return false;
    }
    // Triangles that cannot be walked on are sampled too, since they block the space above a
    // floor, but they do not make the tile worth building.
    any = any || g.areas[static_cast<size_t>(t)] != kNotWalkable;
  }
  if (!any) return true;
  // The first filter can make low obstacles walkable, such as kerbs within the climb. The next two
  // take walkability away at ledges and under low ceilings, so they must come after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    error = "out of memory while finding walkable regions";
    return false;
  }
  // Has to come before the erosion below, so that the agent's radius is also kept from the edges
  // of the floors removed here.
  TakeOutFloorsInsideSolids(g, *chf);
  // Monotone regions: two thirds of the watershed's cost, and polygons as
  // good for paths (the corners come from the straightened corridor).
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
      !rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, 0)) {
    error = "out of memory while finding walkable regions";
    return false;
  }
  // The compact field has replaced the voxels, so their memory goes before the polygons are made.
  solid.reset();
  std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> poly(rcAllocPolyMesh());
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
  if (!contours || !poly || !detail ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) ||
      !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    error = "out of memory while making polygons";
    return false;
  }
  if (poly->npolys == 0) return true;
  // Vertex indices are 16 bits wide and 0xffff marks an unused slot. Detour would refuse such a
  // tile anyway; the check here gives a message that says what to change.
  if (poly->nverts >= 0xffff) {
    error = "a tile has too many vertices; use larger cells or smaller tiles";
    return false;
  }
  for (int i = 0; i < poly->npolys; ++i) {
    // Recast's area ids are our areas + 1; 0 never reaches a polygon.
    const int area = std::clamp(static_cast<int>(poly->areas[i]) - 1, 0, NavMesh::kAreaCount - 1);
    poly->areas[i] = static_cast<unsigned char>(area);
    // Detour's query filter goes by these flags, and a polygon with none set would pass no filter.
    poly->flags[i] = AreaFlag(area);
  }

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Back from cells to world units, so Detour gets the rounded values the tile was built with: 7
  // cells of 0.3 make 2.1, not the 2 asked for.
  params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
  params.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
  params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
  params.tileX = tx;
  // Detour's second tile axis runs along world z.
  params.tileY = tz;
  params.tileLayer = 0;
  // Recast has already taken the rim off these bounds, so they cover the tile proper.
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
    error = "Detour refused a tile's polygons";
    return false;
  }
  out.polygons = poly->npolys;
  return true;
}

}  // namespace

BuiltMesh BuildMesh(const SourceGeometry& g, const NavMeshBuildSettings& settings) {
  BuiltMesh result;
  if (g.empty()) return result;
  const Grid grid = PlanGrid(g, settings);
  // The size really used, which is larger than the setting when PlanGrid had to grow the cells.
  result.cellSize = grid.cfg.cs;

  // Each triangle's extent on the ground plane, to hand each tile only its own.
  std::vector<float> triBounds(static_cast<size_t>(g.triangleCount()) * 4);
  for (int t = 0; t < g.triangleCount(); ++t) {
    float* b = &triBounds[static_cast<size_t>(t) * 4];
    // Starts inside out, so the first vertex sets all four bounds.
    b[0] = b[1] = INFINITY;
    b[2] = b[3] = -INFINITY;
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.verts[static_cast<size_t>(g.tris[static_cast<size_t>(t) * 3 + k]) * 3];
      b[0] = std::min(b[0], v[0]);
      b[1] = std::min(b[1], v[2]);
      b[2] = std::max(b[2], v[0]);
      b[3] = std::max(b[3], v[2]);
    }
  }

  const std::vector<float> verts = SampledVerts(g, grid.cfg.ch);
  std::vector<TileData> tiles;
  int maxPolys = 1;
  for (int tz = 0; tz < grid.tilesZ; ++tz) {
    for (int tx = 0; tx < grid.tilesX; ++tx) {
      TileData tile;
      if (!BuildTile(g, verts, grid, triBounds, tx, tz, tile, result.error)) return result;
      // Empty tiles are not kept, so they use up no tile ids in the check below.
      if (!tile.data) continue;
      maxPolys = std::max(maxPolys, tile.polygons);
      result.polygons += tile.polygons;
      tiles.push_back(std::move(tile));
    }
  }
  if (tiles.empty()) {
    result.polygons = 0;
    return result;
  }
  // Both counts are rounded up to powers of two, as Detour packs them into bit fields: 100 tiles
  // take 7 bits, which leaves 15, or 32768 polygons, for the fullest tile.
  if (Log2Ceil(static_cast<int>(tiles.size())) + Log2Ceil(maxPolys) > kMaxIdBits) {
    result.error = "too many polygons for one navigation mesh";
    result.polygons = 0;
    return result;
  }

  MeshPtr mesh(dtAllocNavMesh());
  dtNavMeshParams params{};
  // The same origin and tile width that BuildTile used to place its tiles; with others, Detour
  // would look for a tile in the wrong place.
  rcVcopy(params.orig, grid.cfg.bmin);
  params.tileWidth = grid.tileWorld;
  params.tileHeight = grid.tileWorld;
  params.maxTiles = 1 << Log2Ceil(static_cast<int>(tiles.size()));
  params.maxPolys = 1 << Log2Ceil(maxPolys);
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    result.error = "Detour could not make the mesh";
    result.polygons = 0;
    return result;
  }
  for (TileData& tile : tiles) {
    // Ownership passes on success alone. After a failure this TileData still frees its bytes, and
    // the mesh frees the tiles it has already taken.
    if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      result.error = "Detour could not add a tile";
      result.polygons = 0;
      return result;
    }
    tile.data = nullptr;  // the mesh frees it now
  }
  result.tiles = static_cast<int>(tiles.size());
  result.mesh = std::move(mesh);
  return result;
}

}  // namespace engine::navigation
