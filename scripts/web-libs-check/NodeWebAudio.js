// Node.js has no Web Audio: a stand-in for the part SDL's emscripten backend uses. The check pumps
// the processor node by hand (pumpAudio) and gets the loudest sample SDL wrote.
globalThis.document = globalThis.document || { getElementById: () => null, addEventListener() {} };
globalThis.navigator = globalThis.navigator || {};
globalThis.AudioContext = class {
    constructor() {
        this.sampleRate = 22050;
        this.destination = {};
        this.state = 'running';
    }
    createScriptProcessor(frames, inputs, channels) {
        const node = { connect() {}, disconnect() {}, onaudioprocess: null };
        globalThis.pumpAudio = () => {
            const data = Array.from({ length: channels }, () => new Float32Array(frames));
            node.onaudioprocess({ outputBuffer: { numberOfChannels: channels, getChannelData: (c) => data[c] } });
            return Math.max(...data.map((d) => Math.max(...d.map(Math.abs))));
        };
        return node;
    }
    close() {}
    resume() {}
};
