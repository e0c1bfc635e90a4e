#pragma once
// Puts the program's heap on transparent huge pages where the kernel grants them on request.
// A large show keeps some hundred megabytes of small objects; each device's objects are cold
// when its next datagram or tick comes, and on small pages most of every such miss is the walk
// of the page tables. With 2 MB pages the walks mostly stay in the TLB.
namespace Platform::HugePageHeap
{

// Called once on the main thread, once the window has its first frame: the kernel may compact
// memory to find huge pages, a wait the start should not have. Where huge pages are granted only
// on request, it keeps a reserve of address space at the top of the main heap (grown now, kept
// by malloc's top pad) and asks for huge pages for that reserve, so the objects made later (the
// devices' panels and models) land on them. Elsewhere, and wherever a step fails, it leaves the
// heap as it was.
void AdviseMainHeap();

} // namespace Platform::HugePageHeap
