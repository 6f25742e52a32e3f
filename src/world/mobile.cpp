#include "world/mobile.h"

#include <cstdio>

#include "core/base/number_file.h"

namespace {
const sheet_layout LAYOUT = sheets::MOBILE.grid;
const sprite_placement PLACEMENT = placementOf(sheets::MOBILE, -48);

// Chest frames: waiting at 44, rising to 49, struck at 48 to 50, opening 51 to 55.
const int CHEST_FIRST = 44, CHEST_RISEN = 49, CHEST_SECOND_HIT = 50, CHEST_OPEN = 55;
const int CHEST_HITTABLE_FROM = 48;
const int CHEST_ENERGY = 3;
const int SEQUENCE_LENGTH = 8;
// Timer slots: the frame steps of a loop or a rise, and the opening's frame steps.
const int T_FRAME = 0, T_OPEN = 1;

// The bonus type a chest releases, by its place in the sequence and the hero's dress
// (steel armour, no armour, gold armour, anything else).
const int BONUS_SEQUENCE[SEQUENCE_LENGTH][4] = {
    {0, 0, 0, 0}, {2, 0, 3, 0}, {3, 3, 3, 3}, {2, 1, 3, 0}, {4, 4, 4, 4}, {2, 6, 5, 0}, {4, 4, 4, 4}, {2, 6, 7, 0},
};

// One line of the frame table. Faces and heights lie within a frame's width and height of
// the anchor (a negative height is a face that stops nothing); the hit insets trim at most
// half a frame, and never a negative amount, which would test outside the masks.
mobile::frame_record readRecord(number_file& in) {
  const int w = LAYOUT.w, h = LAYOUT.h;
  mobile::frame_record r;
  r.wallLeft = in.nextIn(-w, w, "a left face offset");
  r.wallRight = in.nextIn(-w, w, "a right face offset");
  r.wallHLeft = in.nextIn(-h, h, "a left face height");
  r.wallHRight = in.nextIn(-h, h, "a right face height");
  r.hHit = in.nextIn(0, w / 2, "a horizontal hit inset");
  r.vHit = in.nextIn(0, h / 2, "a vertical hit inset");
  r.mobileH = in.nextIn(-h, h, "a standing height");
  return r;
}
}  // namespace

mobile::mobile(const char* sheet, const char* datFile, int x, int y, int a, int b, int t, BITMAP* out, int sharedIndex,
               mobile* prototype)
    : sprite(LAYOUT, PLACEMENT), startX(x), startY(y), type(t) {
  initFrames(sheet, sharedIndex, prototype, out);
  if (shared == 0)
    loadMobile(datFile);
  else
    records = prototype->records;
  if (type == CHEST) {
    disX = a;
    disY = b;
    startFrame = CHEST_FIRST;
    endFrame = CHEST_RISEN;
  } else {
    startFrame = a;
    endFrame = b;
  }
  resetObj(true);
  createTimers({4, 1, 0, 0, 0});
}

void mobile::loadMobile(const char* datFile) {
  number_file in(datFile);
  // One record for every frame of the sheet: a frame without one would stand at height 0.
  const int frames = LAYOUT.frameCount();
  const int count = in.next();
  if (count != frames) in.reject("counts %d frame records, not one for each of the %d frames", count, frames);
  frame_record read[MAX_RECORDS];
  for (int i = 0; i < frames; ++i) read[i] = readRecord(in);
  in.expectEnd();
  for (int i = 0; i < frames; ++i) table[i] = read[i];
  records = table;
}

void mobile::resetObj(bool on) {
  active = on;
  seqNo = 0;
  loopStart = actFrame = startFrame;
  worldX = startX;
  worldY = startY;
  dirY = 1;
  energy = type == CHEST ? CHEST_ENERGY : 0;
  waiting = true;
  done = rising = hitted = opening = false;
}

void mobile::animSprite() {
  if (!active) return;
  switch (type) {
    case ANIMATED:
    case ANIMATED_RIDING:
      if (timers[T_FRAME].isOn() && ++actFrame > endFrame) actFrame = loopStart;
      break;
    case CHEST:
      animChest();
      break;
    default:
      break;
  }
}

void mobile::animChest() {
  if (done) return;
  if (opening) {
    if (timers[T_OPEN].isOn() && ++actFrame == CHEST_OPEN) {
      actFrame = loopStart;
      done = true;
      opening = false;
    }
    return;
  }
  if (waiting) riseWhenPassed();
  if (rising && timers[T_FRAME].isOn() && ++actFrame >= endFrame) rising = false;
  if (hitted) takeHit();
}

// The chest rises once the hero has crossed its trigger line, on the side its distance
// points to, and takes the next place in the stage's bonus sequence.
void mobile::riseWhenPassed() {
  const int heroX = *ctrlXP, heroY = *ctrlYP;
  const bool crossed = disX <= 0 ? heroX < worldX + disX : heroX > worldX + disX;
  if (crossed && heroY < worldY + disY && inScreen()) {
    seqNo = (*bonusSeqP)++;
    waiting = false;
    rising = true;
  }
  if (*bonusSeqP > SEQUENCE_LENGTH - 1) *bonusSeqP = 0;
}

void mobile::takeHit() {
  hitted = false;
  --energy;
  // Two quick hits while it still rises must not carry it on past its last hittable frame.
  if (energy == 1) {
    actFrame = CHEST_SECOND_HIT;
    rising = false;
  }
  opening = energy == 0;
  timers[T_OPEN].reset();
}

void mobile::place(int scrollX, int scrollY) {
  if (!active) return;
  placeOnScreen(scrollX, scrollY);
  hittable = type == CHEST ? CHEST_HITTABLE_FROM <= actFrame && actFrame <= CHEST_SECOND_HIT : actFrame > 0;
  if (type == ANIMATED_RIDING || type == RIDING) ride();
}

void mobile::drawSprite(int, int) const {
  if (active) drawFrame();
}

// One pixel a frame; the direction turns once a limit has been passed.
void mobile::ride() {
  worldY += dirY;
  if (worldY < minY) dirY = 1;
  if (worldY > maxY) dirY = -1;
}

int mobile::getBonusSeq(int dress, bool, bool) const {
  const int column = dress >= 0 && dress <= 2 ? dress : 3;
  const int row = seqNo >= 0 && seqNo < SEQUENCE_LENGTH ? seqNo : 0;
  return BONUS_SEQUENCE[row][column];
}

void mobile::debug() {
  if (actFrame == CHEST_OPEN) draw_sprite(outBitmap, frames[actFrame], screenX, screenY);
  if (!active) return;
  const int yellow = makecol(255, 255, 0), red = makecol(255, 0, 0);
  const int surface = screenY - getMobileH() + 53;
  line(outBitmap, screenX, surface, screenX + 48, surface, yellow);
  line(outBitmap, screenX + getWallLeft(), screenY + 54, screenX + getWallLeft(), screenY - getWallHLeft() + 52, red);
  line(outBitmap, screenX - getWallRight() + 48, screenY + 54, screenX - getWallRight() + 48,
       screenY - getWallHRight() + 52, red);
}
