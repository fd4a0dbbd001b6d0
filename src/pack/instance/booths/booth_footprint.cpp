// A building's footprint, floor, walls, hide-buildings look and construction.
#include "pack/instance/booths/booth.h"

namespace pq {

void Booth::initInsideAndOutPoint() {}
void Booth::drawOnCanvas() {}
void Booth::clearLantai() {}
void Booth::clearBitmapWallLantai() {}
void Booth::newBitmapWallLantai() {}
void Booth::wallOnEnter(bool seeThrough) { (void)seeThrough; }
void Booth::wallOnEnter_tick() {}
void Booth::alphaObject(bool placing) { (void)placing; }
void Booth::startBuild() {}
void Booth::buildFunction() {}
void Booth::endBuildAnimasi() {}
int Booth::floorFrame() const { return 0; }
int Booth::wallFrame() const { return 0; }
int Booth::wallAlphaFrame() const { return 0; }

}  // namespace pq
