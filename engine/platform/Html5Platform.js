// The page's WebGL 2 context, for Html5Platform.cpp: made as soon as the page's script runs,
// while its WebAssembly still compiles, for the browser takes tens of milliseconds over it.
// Html5Platform::Open then asks for a context on the same canvas and the browser hands it this
// one (a canvas has a single context, and later attributes are ignored), so the attributes here
// are the ones Open asks for, "?nopreserve" being the page's measuring switch (web/WebMain.cpp);
// Open reads back what the context has and draws accordingly.
// The drawing buffer is sized here too, as Html5Platform::FitCanvas would size it (its
// Html5PlatformSettings::maxPixelRatio, or WebMain's "?pixelratio"): the browser allocates it
// then, not when the game's first frame waits. FitCanvas leaves a canvas of the right size as it
// is and sizes any other.
if (typeof document === 'object') {
  const canvas = document.querySelector('#canvas');
  if (canvas instanceof HTMLCanvasElement) {
    const query = new URLSearchParams(location.search);
    canvas.getContext('webgl2', {
      alpha: false, depth: true, stencil: true, antialias: false,
      preserveDrawingBuffer: !query.has('nopreserve'),
    });
    const asked = Number(query.get('pixelratio'));
    const ratio = Math.min(Math.max(devicePixelRatio, 1), asked >= 1 ? asked : 2);
    const box = canvas.getBoundingClientRect();
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
  }
}
