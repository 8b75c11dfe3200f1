// Hand-written members of RefillingItems.RefillingComponent.
// The refill state of one trade item, under the name the refilling code uses.
using Entry = ::RefillingItems::RefillingEntry;
