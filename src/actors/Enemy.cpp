/*
 * Walks an enemy sideways, reverses it at marker cells and draws it relative to the level's
 * camera. The sign of speed carries the direction from the marker test to the drawing. Both read
 * the level through a plain pointer, so it must outlive their calls.
 */
#include "actors/Enemy.h"

#include "level/Level.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"

Enemy::Enemy(int startRow, int startColumn, Level* owner)
    : body(static_cast<float>(startColumn * tileSize), static_cast<float>(startRow * tileSize), 64, 64),
      level(owner),
      row(startRow),
      column(startColumn) {
    sprite.setTexture(assets.textures[Tex::Enemy]);
    sprite.setScale(2, 2);
}

void Enemy::update(float t) {
    if (!active) return;
    body.left += speed * t;
    turnAtMarkers();
    animClock += t * 0.005;
    // At 0.005 a tick each picture lasts 200 ticks; restarting at 4 keeps the truncated index in
    // draw within 0 to 3.
    if (animClock >= 4) animClock = 0;
}

void Enemy::draw() {
    if (!active) return;
    const int f = static_cast<int>(animClock);
    // A speed of zero passes neither test, so the sprite keeps its last rectangle.
    if (speed > 0) sprite.setTextureRect(frame(cuts::enemy, f));
    if (speed < 0) sprite.setTextureRect(mirroredFrame(cuts::enemy, f));
    sprite.setPosition(body.left - level->cameraX, static_cast<float>(row * tileSize) - level->cameraY);
    window.draw(sprite);
}

// Every overlapped marker reverses the walk, in every frame it is overlapped.
void Enemy::turnAtMarkers() {
    const CellRange rows = cellRange(body.top, body.height);
    const CellRange columns = cellRange(body.left, body.width);
    for (int r = rows.first; static_cast<float>(r) < rows.end; ++r)
        for (int c = columns.first; static_cast<float>(c) < columns.end; ++c)
            if (cellAt(level->map, level->mapWidth, r, c) == Cell::TurnMarker) speed = -speed;
}
