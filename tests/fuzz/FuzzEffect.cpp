#include "tests/fuzz/FuzzEffect.h"

#include "public.sdk/source/common/memorystream.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

extern "C" IPluginFactory* PLUGIN_API GetPluginFactory();

namespace TarnTest {

FuzzEffect::FuzzEffect(TestHostContext::Wrapper wrapper)
{
    context.setWrapper(wrapper);
    IPtr<IPluginFactory> factory = owned(GetPluginFactory());
    effect = std::make_unique<TestEffect>(factory);
    require(effect->isValid() && effect->initialize(context.getUnknown()) == kResultOk, "the effect initialises");
    IEditController* controller = effect->getController();
    for (int32 index = 0; index < controller->getParameterCount(); ++index) {
        ParameterInfo info {};
        if (controller->getParameterInfo(index, info) == kResultOk)
            ids.push_back(info.id);
    }
}

tresult FuzzEffect::setState(const uint8_t* data, size_t size)
{
    IPtr<MemoryStream> stream = owned(new MemoryStream(const_cast<uint8_t*>(data), static_cast<TSize>(size)));
    return effect->getComponent()->setState(stream);
}

std::vector<uint8_t> FuzzEffect::getState(tresult& result)
{
    IPtr<MemoryStream> stream = owned(new MemoryStream());
    result = effect->getComponent()->getState(stream);
    const auto* bytes = reinterpret_cast<const uint8_t*>(stream->getData());
    return std::vector<uint8_t>(bytes, bytes + stream->getSize());
}

} // namespace TarnTest
