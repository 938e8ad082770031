// The frame every dynamics model page shares.
#include "pages/dynamics/DynModelBase.h"

DynModelBase::DynModelBase()
{
    setSize(pageWidth, pageHeight);
}

DynModelBase::~DynModelBase()
{
    meterListener.bind(nullptr);
}

void DynModelBase::release()
{
    meterListener.bind(nullptr);
}

void DynModelBase::listenCallback(int tag, ncl::Cnode*)
{
    if (tag == meterTickTag && node != nullptr)
        onMeterTick(*node);
}

void DynModelBase::listenToMeterTick(ncl::Cnode* tick)
{
    // Quietly: the first tick comes from the console, not from the binding.
    meterListener.bindQuietly(tick);
}
