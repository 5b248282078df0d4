// The accessible objects of the controls: the system's own, with what the design changes.
#include "win32/accessibility.h"

#include <oleacc.h>

#include <cwchar>
#include <iterator>
#include <new>
#include <string>

namespace win32_window {
namespace {

using CreateStdAccessibleObjectFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using CoInitializeExFn = HRESULT(WINAPI*)(LPVOID, DWORD);
using SysAllocStringLenFn = BSTR(WINAPI*)(const OLECHAR*, UINT);

struct Oleacc {
  CreateStdAccessibleObjectFn createStandard = nullptr;
  LresultFromObjectFn resultFromObject = nullptr;
  SysAllocStringLenFn allocString = nullptr;  // oleaut32's, which oleacc imports
};

template <typename Fn>
Fn Function(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// oleacc.dll from the system directory (never one beside the program), and
// COM on this thread for the objects it hands to clients in other
// processes; loaded once, on the first question.
const Oleacc& LoadOleacc() noexcept {
  static const Oleacc loaded = []() noexcept {
    Oleacc oleacc;
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    constexpr wchar_t kName[] = L"\\oleacc.dll";
    if (length == 0 || length + std::size(kName) > MAX_PATH) return oleacc;
    std::wmemcpy(path + length, kName, std::size(kName));
    HMODULE module = LoadLibraryW(path);
    if (!module) return oleacc;
    if (HMODULE ole32 = GetModuleHandleW(L"ole32.dll")) {  // oleacc's own import
      if (auto initialize = Function<CoInitializeExFn>(ole32, "CoInitializeEx"))
        initialize(nullptr, COINIT_APARTMENTTHREADED);
    }
    oleacc.createStandard =
        Function<CreateStdAccessibleObjectFn>(module, "CreateStdAccessibleObject");
    oleacc.resultFromObject = Function<LresultFromObjectFn>(module, "LresultFromObject");
    if (HMODULE oleaut32 = GetModuleHandleW(L"oleaut32.dll"))
      oleacc.allocString = Function<SysAllocStringLenFn>(oleaut32, "SysAllocStringLen");
    return oleacc;
  }();
  return loaded;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// A BSTR of `text` in `*out`: S_OK, or E_OUTOFMEMORY. The program imports
// nothing of oleaut32 itself, so that a start-up without a screen reader
// never loads it.
HRESULT Give(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  const auto allocate = LoadOleacc().allocString;
  *out = allocate ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
  return *out ? S_OK : E_OUTOFMEMORY;
}

// A standard accessible object with what the design changes in it: with
// STATE_SYSTEM_INVISIBLE in every state it reports (a covered control), or
// with its own name and description (a field, the memo). Everything else is
// the standard object's answer. The other interfaces a reader asks for
// (IEnumVARIANT, IOleWindow) are the standard object's own.
class ChangedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to `standard`.
  // Null `told`: invisible.
  ChangedAccessible(IAccessible* standard, HWND control, const Told* told) noexcept
      : standard_(standard), control_(control), told_(told ? *told : Told{}), invisible_(!told) {}
  ChangedAccessible(const ChangedAccessible&) = delete;
  ChangedAccessible& operator=(const ChangedAccessible&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // What a reader asks the standard object for besides; never the COM
    // plumbing (IMarshal and the like), which would hand out the standard
    // object instead of this one.
    if (id == __uuidof(IEnumVARIANT) || id == __uuidof(IOleWindow))
      return standard_->QueryInterface(id, object);
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                             argumentError);
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!invisible_) return standard_->get_accState(child, state);
    const HRESULT result = standard_->get_accState(child, state);
    if (SUCCEEDED(result) && state && state->vt == VT_I4) state->lVal |= STATE_SYSTEM_INVISIBLE;
    if (FAILED(result) && state && child.vt == VT_I4 && child.lVal == CHILDID_SELF) {
      // A standard object that knows no state (wine's window objects):
      // invisible is what matters here, and known.
      state->vt = VT_I4;
      state->lVal = STATE_SYSTEM_INVISIBLE;
      return S_OK;
    }
    return result;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!told_.name || !IsSelf(child)) return standard_->get_accName(child, name);
    try {
      return Give(told_.name(control_), name);
    } catch (...) {
      return E_OUTOFMEMORY;
    }
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!told_.description || !IsSelf(child))
      return standard_->get_accDescription(child, description);
    try {
      const std::wstring text = told_.description(control_);
      if (text.empty()) {  // none: S_FALSE and no string, as MSAA has it
        if (!description) return E_POINTER;
        *description = nullptr;
        return S_FALSE;
      }
      return Give(text, description);
    } catch (...) {
      return E_OUTOFMEMORY;
    }
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  ~ChangedAccessible() { standard_->Release(); }

  IAccessible* standard_;
  HWND control_;
  Told told_{};
  bool invisible_ = false;
  LONG references_ = 1;
};

// The standard object `object` of `control`, changed as `told` says (null:
// invisible), in `*answer`.
bool Answer(HWND control, WPARAM wParam, LPARAM lParam, const Told* told,
            LRESULT* answer) noexcept {
  // The object identifier is a DWORD; OBJID_CLIENT and OBJID_WINDOW are
  // negative as LONGs.
  const auto object = static_cast<LONG>(static_cast<DWORD>(lParam));
  if (object != OBJID_CLIENT && object != OBJID_WINDOW) return false;
  const Oleacc& oleacc = LoadOleacc();
  if (!oleacc.createStandard || !oleacc.resultFromObject) return false;
  IAccessible* standard = nullptr;
  if (FAILED(oleacc.createStandard(control, object, __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&standard))) ||
      !standard)
    return false;
  auto* changed = new (std::nothrow) ChangedAccessible(standard, control, told);
  if (!changed) {
    standard->Release();
    return false;
  }
  *answer = oleacc.resultFromObject(__uuidof(IAccessible), wParam, changed);
  changed->Release();
  return true;
}

}  // namespace

bool AnswerAsInvisible(HWND control, WPARAM wParam, LPARAM lParam, LRESULT* answer) noexcept {
  return Answer(control, wParam, lParam, nullptr, answer);
}

bool AnswerAsTold(HWND control, WPARAM wParam, LPARAM lParam, const Told& told,
                  LRESULT* answer) noexcept {
  return Answer(control, wParam, lParam, &told, answer);
}

}  // namespace win32_window
