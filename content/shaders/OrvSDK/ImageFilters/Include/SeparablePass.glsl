// What a filter run in two passes over a picture shares: it replaces the target,
// reads _blendText, and steps by _vStep along u in pass 0 and by _uStep along v
// in pass 1.
@queue opaque
@blend off
@zwrite off
@ztest always
@cull off
@property _blendText texture black
@property _uStep float 0
@property _vStep float 0
@property _pass float 0
