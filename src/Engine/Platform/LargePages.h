#pragma once

namespace Engine {

/// Asks for the heap to lie on large pages, where the system offers them, and moves what it holds there
/// now, and keeps it from giving its free top back to the system. Each frame the logic reads thousands of
/// small objects scattered over megabytes of heap, after drawing has swept the caches; on small pages nearly
/// every one of those reads begins with a walk of the page tables. Call it once a scene has been built, when
/// the heap has grown, where a pause of a few milliseconds does not show.
void PutHeapOnLargePages();

}  // namespace Engine
